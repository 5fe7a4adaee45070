#pragma once
// The outcome of one object-against-object box test: which boxes met, where,
// and how much of a hit counts through them.

#include "engine/base/Geometry.h"

class CCollideOBB;

struct SOBBResult {
  int m_index1 = -1;              // box index in the first object's current list
  int m_index2 = -1;              // box index in the second object's current list
  CCollideOBB* m_obb1 = nullptr;  // the first object's box
  CCollideOBB* m_obb2 = nullptr;  // the second object's box
  engine::Vec2 m_point;           // contact point, battle-layer coordinates
  float m_hurt = 1.f;             // product of both boxes' hurt ratios
};
