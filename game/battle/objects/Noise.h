#pragma once
// A smooth noise function of one or two coordinates.

class Noise {
 public:
  virtual ~Noise() = default;
  virtual float generateNoise1D(float x) const = 0;
  virtual float generateNoise2D(float x, float y) const = 0;
};
