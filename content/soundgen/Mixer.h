#pragma once
// Turns a track into its loop of samples and levels finished sounds.

#include <vector>

#include "Score.h"

namespace soundgen {

// The whole track as one seamless loop of exactly track.frames() samples:
// tails that run past the end and the room's echo wrap round to the start,
// so the last sample leads into the first as if the piece played on.
std::vector<float> renderLoop(const Track& track);

// Scales a sound so its loudest `window`-second stretch has the RMS level
// `rmsDb` (dB below full scale), then rounds off any peak above `ceiling`
// without a hard clip. Sample by sample, so a loop stays a loop.
void level(std::vector<float>& samples, double window, double rmsDb, double ceiling);

}  // namespace soundgen
