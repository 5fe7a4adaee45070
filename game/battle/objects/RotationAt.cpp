/*
 * Gives the direction between two points in degrees, settling the axes by hand and leaving the
 * rest to atan2.
 */
#include "game/battle/objects/RotationAt.h"

#include <cmath>

#include "engine/base/Angles.h"

namespace {
}

float _getRotationAt(const engine::Vec2& from, const engine::Vec2& to, bool nodeSense) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  if (nodeSense) {
    if (dy == 0.f) return dx < 0.f ? 270.f : (dx > 0.f ? 90.f : 0.f);
    if (dx == 0.f) return dy > 0.f ? 0.f : 180.f;
    // The swapped arguments measure clockwise from up: (1, 1) gives 45, (-1, 1) gives -45.
    return engine::radiansToDegrees(std::atan2(dx, dy));
  }
  if (dx == 0.f) return dy < 0.f ? 270.f : (dy > 0.f ? 90.f : 0.f);
  if (dy == 0.f) return dx > 0.f ? 0.f : 180.f;
  return engine::radiansToDegrees(std::atan2(dy, dx));
}
