#pragma once
// The screen sizes recorded once at launch and the scalings from design space
// (800 x 480) to the visible size that screens and battle code place things by.

#include "game/data/XmlValues.h"

struct SScreenInfo {
  float m_designWidth = 0.0f;
  float m_designHeight = 0.0f;
  float m_visibleWidth = 0.0f;
  float m_visibleHeight = 0.0f;
};

// All zero until setScreenInfo runs.
extern SScreenInfo g_ScreenInfo;

void setScreenInfo(const SScreenInfo& info);

// visible width / design width * x (set the screen information first).
float XScreenAdjust(const float& x);
// visible height / design height * y (set the screen information first).
float YScreenAdjust(const float& y);

// A design-space point of a table scaled to the screen, each coordinate
// truncated toward zero.
template <class Point>
Point toScreenPoint(const Point& point) {
  Point scaled = point;
  scaled.x = truncToInt(XScreenAdjust(static_cast<float>(point.x)));
  scaled.y = truncToInt(YScreenAdjust(static_cast<float>(point.y)));
  return scaled;
}
