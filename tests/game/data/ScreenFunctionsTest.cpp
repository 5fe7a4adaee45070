#include <gtest/gtest.h>

#include <cmath>

#include "game/data/FastMath.h"
#include "game/data/ScreenInfo.h"

namespace {

// The length of the quadratic Bezier summed over many small chords.
double integratedLength(float x0, float y0, float x1, float y1, float x2, float y2) {
  double length = 0, px = x0, py = y0;
  for (int i = 1; i <= 100000; ++i) {
    const double t = i / 100000.0, u = 1 - t;
    const double x = u * u * x0 + 2 * u * t * x1 + t * t * x2, y = u * u * y0 + 2 * u * t * y1 + t * t * y2;
    length += std::hypot(x - px, y - py);
    px = x;
    py = y;
  }
  return length;
}

}  // namespace

TEST(ScreenInfo, AdjustScalesByVisibleOverDesign) {
  const SScreenInfo saved = g_ScreenInfo;
  setScreenInfo({800.0f, 480.0f, 1280.0f, 720.0f});
  EXPECT_FLOAT_EQ(XScreenAdjust(100.0f), 160.0f);
  EXPECT_FLOAT_EQ(YScreenAdjust(100.0f), 150.0f);
  EXPECT_FLOAT_EQ(g_ScreenInfo.m_visibleHeight, 720.0f);
  setScreenInfo(saved);
}

TEST(FastMath, InvSqrtIsTheRootWithinTwoPerMille) {
  for (float x : {1.0f, 4.0f, 2.0f, 0.01f, 12345.0f, 1e-6f, 3e8f}) {
    const float expected = std::sqrt(x);
    EXPECT_NEAR(_invSqrt(x), expected, expected * 0.002f) << x;
  }
}

TEST(FastMath, BezierLengthMatchesIntegratedLength) {
  EXPECT_NEAR(_bezierLength(0, 0, 50, 100, 100, 0), 147.89f, 147.89f * 0.002f);
  // A numerically integrated asymmetric curve.
  const double expected = integratedLength(10, -20, 300, 40, 120, 200);
  EXPECT_NEAR(_bezierLength(10, -20, 300, 40, 120, 200), expected, expected * 0.003);
}

TEST(FastMath, BezierLengthOfAStraightCurveIsTheDistance) {
  // Control point midway: the closed form would divide by zero.
  const float straight = _bezierLength(0, 0, 30, 40, 60, 80);
  EXPECT_TRUE(std::isfinite(straight));
  EXPECT_NEAR(straight, 100.0f, 0.2f);
  EXPECT_NEAR(_bezierLength(5, 5, 5, 5, 5, 5), 0.0f, 1e-3f);
}

TEST(FastMath, BezierLengthWithTheControlPointOnTheLineIsFinite) {
  // The control point at an end or beyond it: the closed form's logarithm
  // degenerates to 0/0 and rounding can make the squared end speed negative.
  const float curves[][6] = {
      {31, 17.5f, 500, 50.5f, 500, 50.5f},
      {32, 3.5f, 500, 50.5f, 500, 50.5f},
      {500, 50.5f, 500, 50.5f, 31, 17.5f},
      {0, 0, 200, 0, 100, 0},
      {0, 0, -50, 0, 100, 0},
  };
  for (const auto& c : curves) {
    const double expected = integratedLength(c[0], c[1], c[2], c[3], c[4], c[5]);
    EXPECT_NEAR(_bezierLength(c[0], c[1], c[2], c[3], c[4], c[5]), expected, expected * 0.003)
        << c[0] << "," << c[1] << " " << c[2] << "," << c[3] << " " << c[4] << "," << c[5];
  }
}
