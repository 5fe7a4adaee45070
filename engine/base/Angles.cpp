#include "engine/base/Angles.h"

#include <cmath>

namespace engine {

void sinCosDegrees(float degrees, float* sine, float* cosine) {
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
