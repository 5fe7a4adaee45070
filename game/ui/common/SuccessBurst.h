#pragma once
// The burst that greets a success on the screens and dialogs: two copies of
// one picture over everything, at the centre of the visible rectangle.

#include <functional>

namespace engine {
class Node;
}

// Stops what the two pictures were doing and shows both. The first grows to
// 1.3 in 0.2 s, holds 0.3 s, fades out in 0.7 s, then done runs (when given);
// the second grows to 1.3 in 0.2 s, then grows to 2.4 while it fades out in
// 0.4 s. Null pictures are left out.
void playSuccessBurst(engine::Node* first, engine::Node* second, std::function<void()> done);

// A burst picture at rest: scale 1, opaque, hidden. Nothing for null.
void resetBurstPicture(engine::Node* picture);
