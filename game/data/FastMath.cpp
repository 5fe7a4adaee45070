#include "game/data/FastMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

float _invSqrt(float x) {
  int32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  // Unsigned subtraction: the same bits as the signed one, without its overflow.
  const uint32_t guessBits = 0x5F375A86u - static_cast<uint32_t>(bits >> 1);
  float a;
  std::memcpy(&a, &guessBits, sizeof a);
  const float y = a * (1.5f - ((x * 0.5f) * a) * a);
  return 1.0f / y;
}

float _bezierLength(float x0, float y0, float x1, float y1, float x2, float y2) {
  const float ax = x0 - 2 * x1 + x2;
  const float ay = y0 - 2 * y1 + y2;
  const float bx = 2 * x1 - 2 * x0;
  const float by = 2 * y1 - 2 * y0;
  const float A = 4 * (ax * ax + ay * ay);
  const float B = 4 * (ax * bx + ay * by);
  const float C = bx * bx + by * by;
  // Without curvature the closed form divides by zero; the curve is then the
  // straight segment from start to end.
  if (A <= 1e-6f * C || A < 1e-12f) {
    const float dx = x2 - x0;
    const float dy = y2 - y0;
    return _invSqrt(dx * dx + dy * dy);
  }
  // A + B + C is the squared end speed: never negative, but rounding can make
  // it so when the control point sits on the end point.
  const float S = 2 * _invSqrt(std::max(A + B + C, 0.0f));
  const float Q = _invSqrt(A);
  const float A32 = 2 * A * Q;
  const float C2 = 2 * _invSqrt(C);
  const float BA = B / Q;
  const float first = A32 * S + Q * B * (S - C2);
  const float D = 4 * C * A - B * B;
  // With the control point on the line through the ends (at an end, say) D is
  // 0 and the quotient degenerates to 0/0; the term then contributes nothing.
  const float ratio = (2 * Q + BA + S) / (BA + C2);
  const double logTerm = ratio > 0 && std::isfinite(ratio) ? D * std::log(static_cast<double>(ratio)) : 0.0;
  const double L = (first + logTerm) / (4.0 * A32);
  return static_cast<float>(L);
}
