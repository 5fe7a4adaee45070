#pragma once
// Value noise between min and max: pseudo-random values at whole multiples of
// the frequency, cosine-interpolated in between; the seed shifts the lattice.

#include <cstdint>

#include "game/battle/objects/Noise.h"

class PerlinNoise : public Noise {
 public:
  PerlinNoise(float min, float max, float frequency, int32_t seed);

  float generateNoise1D(float x) const override;
  float generateNoise2D(float x, float y) const override;

  // The lattice value of n, in (-1, 1] (32-bit integer arithmetic).
  static float integerNoise(int32_t n);
  // Cosine interpolation of a and b by f in [0, 1].
  static float interpolate(float a, float b, float f);

 private:
  float m_amplitude;
  float m_centre;
  float m_frequency;
  int32_t m_seed;
};
