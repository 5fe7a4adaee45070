#pragma once
// The flash a figure bursts in or out with: the picture "blink.png" on the
// figure, stretched tall and thin in 0.1 s, faded out in 0.1 s, then an
// optional last step, then it removes itself.

#include <functional>

namespace engine {
class Node;
}

void playFigureFlash(engine::Node* figure, float scale, std::function<void()> atEnd);
