#pragma once
// Runs the director without a window: whole frames of exactly the frame interval.

namespace engine {

// Steps `frames` frames of the director's animation interval; returns how many ran.
long runHeadlessFrames(long frames);

}  // namespace engine
