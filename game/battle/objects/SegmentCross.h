#pragma once
// Where two line segments cross.

#include "engine/base/Geometry.h"

// True when segment a0-a1 meets segment b0-b1 (end points included), with the
// meeting point in out; parallel segments never cross.
bool segmentsCross(const engine::Vec2& a0, const engine::Vec2& a1, const engine::Vec2& b0, const engine::Vec2& b1,
                   engine::Vec2& out);
