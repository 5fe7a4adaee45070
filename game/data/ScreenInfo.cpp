/*
 * Holds one global screen record that both scalings divide by, so it must be set first: with
 * widths 1600 visible and 800 design, x 100 becomes 200.
 */
#include "game/data/ScreenInfo.h"

SScreenInfo g_ScreenInfo;

void setScreenInfo(const SScreenInfo& info) { g_ScreenInfo = info; }

float XScreenAdjust(const float& x) { return g_ScreenInfo.m_visibleWidth / g_ScreenInfo.m_designWidth * x; }

float YScreenAdjust(const float& y) { return g_ScreenInfo.m_visibleHeight / g_ScreenInfo.m_designHeight * y; }
