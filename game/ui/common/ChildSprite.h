#pragma once
// A picture added to a parent at a place, the way screens build their content.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Null, adding nothing, when the picture is missing or there is no parent.
engine::Sprite* addChildSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at, int z = 0,
                               const std::string& name = "");
