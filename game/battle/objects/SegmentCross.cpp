/*
 * Intersects two segments by solving for the fraction of each at which they meet.
 */
#include "game/battle/objects/SegmentCross.h"

bool segmentsCross(const engine::Vec2& a0, const engine::Vec2& a1, const engine::Vec2& b0, const engine::Vec2& b1,
                   engine::Vec2& out) {
  const float rx = a1.x - a0.x, ry = a1.y - a0.y;
  const float sx = b1.x - b0.x, sy = b1.y - b0.y;
  const float denom = rx * sy - ry * sx;
  if (denom == 0.f) return false;
  const float qx = b0.x - a0.x, qy = b0.y - a0.y;
  const float t = (qx * sy - qy * sx) / denom;
  const float u = (qx * ry - qy * rx) / denom;
  // Both fractions must lie within 0 to 1; otherwise out is left untouched.
  if (t < 0.f || t > 1.f || u < 0.f || u > 1.f) return false;
  out = engine::Vec2(a0.x + t * rx, a0.y + t * ry);
  return true;
}
