#pragma once
// The angle from one point to another, in degrees.

#include "engine/base/Geometry.h"

// nodeSense set: 0 is up and angles grow clockwise, as node rotations do;
// otherwise 0 is to the right and angles grow counter-clockwise. Straight
// left (node sense) or straight down (mathematical sense) give 270, not -90.
float _getRotationAt(const engine::Vec2& from, const engine::Vec2& to, bool nodeSense);
