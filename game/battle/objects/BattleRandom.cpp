/*
 * Scales draws from the one global generator, so every call here advances the sequence that its
 * other users share.
 */
#include "game/battle/objects/BattleRandom.h"

#include <algorithm>

#include "engine/base/Random.h"

float RandomFloat(float min, float max) {
  const float lo = std::min(min, max), hi = std::max(min, max);
  const float r = static_cast<float>(engine::globalRandom().nextLong());
  // A draw of 2^30 is half the range: bounds 2 and 6 give 2 + 0.5 x 4 = 4.
  return lo + r * (1.f / 2147483648.f) * (hi - lo);
}

float RandomFloat() {
  const float v = static_cast<float>(engine::globalRandom().nextLong() & 0x7fff) / 32767.f;
  return 2.f * v - 1.f;
}

float RandomUniform() { return float(engine::globalRandom().nextLong()) / 2147483648.f; }
