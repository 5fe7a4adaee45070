#pragma once
// The pearl glow that lies on a round button and shows which one has the key
// focus: the skeleton "spine/buttoneffect2/longzhu" playing "idle" in a loop,
// a child of the button at its centre named "animation".

#include <string>

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

// Null, adding nothing, when the skeleton does not load.
engine::SkeletonAnimation* addButtonGlow(engine::Node* button, float scale, bool visible, int z = 0);
// The same glow from another skeleton (its path without ".json" and ".atlas").
engine::SkeletonAnimation* addButtonGlow(engine::Node* button, const std::string& skeleton, float scale, bool visible,
                                         int z = 0);

// The button's glow, when it has one, from its setup pose again and shown.
void restartButtonGlow(engine::Node* button);
