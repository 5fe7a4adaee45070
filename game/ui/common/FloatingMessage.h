#pragma once
// The dialogs' floating message: a picture scales in from 0 in 0.3 s, waits
// 0.3 s, then rises by twice its height while fading out over 0.5 s (eased
// out) and removes itself.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Adds the message to the parent; null when the picture or the parent is missing.
engine::Sprite* showFloatingMessage(engine::Node* parent, const std::string& picture, const engine::Vec2& position,
                                    int z);

// Sends a picture already shown away as a message leaves: rising, fading, removed.
void floatAway(engine::Node* node);
