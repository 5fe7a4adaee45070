#pragma once
// The still cloud rows along the bottom of the lobby and the skill screen:
// three "Default2.png" behind three "Default1.png", anchored at their lower
// left corners at x = -width, 0 and +width of the picture.

#include <deque>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Adds both rows to the parent at z 0, the back row first; each list gets its
// row's sprites in creation order.
void addCloudRows(engine::Node* parent, std::deque<engine::Sprite*>& back, std::deque<engine::Sprite*>& front);
