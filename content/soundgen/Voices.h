#pragma once
// The instruments: one note of a timbre rendered on its own, tail included.

#include <cstdint>
#include <vector>

#include "Score.h"

namespace soundgen {

// Samples of one note at `hz` held for `held` seconds, at a level near 1 for
// velocity 1. Drums ignore `held`; `seed` fixes their noise.
std::vector<float> voice(Timbre timbre, double hz, double held, float velocity, uint32_t seed);

}  // namespace soundgen
