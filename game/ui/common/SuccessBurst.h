#pragma once
// The burst a screen shows when something was bought or gained: two copies of
// one picture. The front one grows to 1.3 in 0.2 s, waits 0.3 s and fades out
// in 0.7 s, then runs its end; the back one grows to 1.3 in 0.2 s, then grows
// to 2.4 while fading out in 0.4 s. Either copy may be missing.

#include <functional>

namespace engine {
class Node;
}

void playSuccessBurst(engine::Node* front, engine::Node* back, std::function<void()> frontOver);

// Back to scale 1.0, opacity 255 and hidden, ready for the next burst.
void resetSuccessBurst(engine::Node* picture);
