#pragma once
// The still clouds of the front end's screens: two rows of three sprites side
// by side along the bottom, the back row "Default2.png" and the front row
// "Default1.png", each sprite anchored at its lower-left corner at x = -w, 0, w.

#include <deque>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Adds both rows to parent (back row first) and files their sprites; a picture
// that does not load leaves its row short.
void createCloudRows(engine::Node* parent, std::deque<engine::Sprite*>& back, std::deque<engine::Sprite*>& front);
