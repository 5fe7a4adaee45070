#pragma once
// The crystal display of the lobby and the stage map: "crystalframe.png"
// carrying the player's crystal count (child tag 11) and the crystal icon with
// its three glints.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

constexpr int kCrystalCountTag = 11;

// The frame with its count drawn at countZ; null when the frame picture does
// not load. The caller places it.
engine::Sprite* createCrystalFrame(int countZ);

// The three glints twinkling on a crystal icon, at the three places given
// (its upper right, upper left and lower right).
void addCrystalGlints(engine::Sprite* icon, const engine::Vec2& first, const engine::Vec2& second,
                      const engine::Vec2& third);

// Writes the profile's crystal count into the frame's child tag 11; nothing
// without a frame or without that child.
void showCrystalCount(engine::Node* frame);

// The three glints on a crystal icon, at the three places given (in the
// icon's space): the first twinkles every 4.4 s, the other two every 2.4 s.
void addCrystalGlints(engine::Sprite* icon, const engine::Vec2& first, const engine::Vec2& second,
                      const engine::Vec2& third);
