#include "game/battle/objects/PerlinNoise.h"

#include <cmath>

#include "engine/base/Angles.h"

namespace {

// x split into its lattice cell (floor) and the fraction within it, in [0, 1).
// Lattice sums wrap in 32 bits as the formula expects; a coordinate that is
// not finite or beyond the lattice's range reads cell 0.
uint32_t cellOf(float x, float* fraction) {
  const float cell = std::floor(x);
  if (!std::isfinite(cell) || std::fabs(cell) >= 2147483648.f) {
    *fraction = 0.f;
    return 0;
  }
  *fraction = x - cell;
  return uint32_t(int64_t(cell));
}

float noiseAt(uint32_t m) {
  m = (m << 13) ^ m;
  const uint32_t v = (m * (m * m * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
  return 1.f - float(double(v) / 1073741824.0);
}

}  // namespace

PerlinNoise::PerlinNoise(float min, float max, float frequency, int32_t seed)
    : m_amplitude((max - min) / 2.f), m_centre((max + min) / 2.f), m_frequency(frequency), m_seed(seed) {}

float PerlinNoise::integerNoise(int32_t n) { return noiseAt(uint32_t(n)); }

float PerlinNoise::interpolate(float a, float b, float f) {
  const float w = (1.f - std::cos(f * engine::kPi)) / 2.f;
  return a * (1.f - w) + b * w;
}

float PerlinNoise::generateNoise1D(float x) const {
  float f = 0.f;
  const uint32_t i = cellOf(x * m_frequency, &f) + uint32_t(m_seed);
  const float v = interpolate(noiseAt(i), noiseAt(i + 1), f);
  return v * m_amplitude + m_centre;
}

float PerlinNoise::generateNoise2D(float x, float y) const {
  float fx = 0.f, fy = 0.f;
  const uint32_t ix = cellOf(x * m_frequency, &fx);
  const uint32_t iy = cellOf(y * m_frequency, &fy);
  const uint32_t e = ix + iy * 57u + uint32_t(m_seed) * 58u;
  const float bottom = interpolate(noiseAt(e), noiseAt(e + 1), fx);
  const float top = interpolate(noiseAt(e + 57), noiseAt(e + 58), fx);
  return interpolate(bottom, top, fy) * m_amplitude + m_centre;
}
