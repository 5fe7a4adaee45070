#pragma once
// Angle units: the scene graph and the tables speak degrees, the maths radians.

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float degrees) { return degrees * (kPi / 180.f); }
constexpr float radiansToDegrees(float radians) { return radians * (180.f / kPi); }

// The sine and cosine of a turn by `degrees`, exact for whole quarter turns
// (a node turned by 90 or 180 degrees lies square to its parent). Inline: the
// drawing walk calls it for every node that turned.
inline void sinCosDegrees(float degrees, float* sine, float* cosine) {
  // The float nearest pi is not pi: its sine is about 9e-8, not 0. A whole
  // number of degrees is told by a conversion, so other turns pay next to nothing.
  if (std::fabs(degrees) < 1e9f) {
    const int whole = static_cast<int>(degrees);
    if (static_cast<float>(whole) == degrees && whole % 90 == 0) {
      static constexpr float kSine[4] = {0.f, 1.f, 0.f, -1.f};
      static constexpr float kCosine[4] = {1.f, 0.f, -1.f, 0.f};
      const int quarter = (whole / 90 % 4 + 4) % 4;
      *sine = kSine[quarter];
      *cosine = kCosine[quarter];
      return;
    }
  }
  const float radians = degreesToRadians(degrees);
  *sine = std::sin(radians);
  *cosine = std::cos(radians);
}

}  // namespace engine
