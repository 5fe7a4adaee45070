#pragma once
// Adds a picture to a parent at a place, scale and z order: the one-liner the
// screens' layouts are made of.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Null (and nothing added) when the parent or the picture is missing.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, const engine::Vec2& at, float scale = 1.f,
                           int z = 0);
