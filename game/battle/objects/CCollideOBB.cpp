/*
 * Tests rotated boxes against each other with the separating axis method. update must run first:
 * it turns the rectangle into four corners and four edge normals, which everything else reads.
 * Both boxes must be updated with the same origin, or their corners are not comparable. The
 * overlap test projects both boxes on each box's normals; a contact point is then sought by
 * crossing one box's inner lines with the other's edges.
 */
#include "game/battle/objects/CCollideOBB.h"

#include <algorithm>

#include "engine/base/Angles.h"
#include "game/battle/objects/SOBBResult.h"

using engine::Vec2;

namespace {


Vec2 midpoint(const Vec2& a, const Vec2& b) { return (a + b) * 0.5f; }

// Crossing of segments a-b and c-d, end points included; parallel segments
// have no single crossing point and count as apart.
bool segmentsCross(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, Vec2& out) {
  Vec2 r = b - a;
  Vec2 s = d - c;
  float denom = r.cross(s);
  if (denom == 0.f) return false;
  Vec2 ac = c - a;
  // t and u are the positions along a-b and c-d, from 0 to 1. For (0,0)-(4,0) and (1,-1)-(1,1),
  // denom is 8, t is 2/8 = 0.25 and u is 4/8 = 0.5, so the crossing is (1,0).
  float t = ac.cross(s) / denom;
  float u = ac.cross(r) / denom;
  if (t < 0.f || t > 1.f || u < 0.f || u > 1.f) return false;
  out = a + r * t;
  return true;
}

}  // namespace

CCollideOBB::CCollideOBB(float x, float y, float width, float height) : m_rect(x, y, width, height) {}

void CCollideOBB::setRotation(float degrees) {
  if (degrees == 0.f) return;
  m_rotation = engine::AffineTransform::rotation(engine::degreesToRadians(degrees));
  m_rotated = true;
}

void CCollideOBB::update(const Vec2& origin, const engine::AffineTransform& nodeToWorld) {
  const float x = m_rect.origin.x, y = m_rect.origin.y;
  const float w = m_rect.size.width, h = m_rect.size.height;
  // The anchor is the fraction of the size lying left of and below x, y: at 0.5, a width of 40 at
  // x 0 runs from -20 to 20.
  const float left = x - w * m_anchor.x, bottom = y - h * m_anchor.y;
  const Vec2 local[4] = {{left, bottom}, {left + w, bottom}, {left + w, bottom + h}, {left, bottom + h}};
  const engine::AffineTransform m = m_rotated ? nodeToWorld.concat(m_rotation) : nodeToWorld;
  for (int i = 0; i < 4; ++i) m_corners[i] = m.apply(local[i]) - origin;
  for (int i = 0; i < 4; ++i) {
    // The & 3 wraps the last corner back to corner 0, closing the outline. Turning the edge by 90
    // degrees gives its normal.
    const Vec2 e = (m_corners[i] - m_corners[(i + 1) & 3]).getNormalized();
    m_axes[i] = Vec2(-e.y, e.x);
  }
}

// Works from the corners as they stand, so it has to follow update whenever the box has moved.
void CCollideOBB::updateABB() {
  float minX = m_corners[0].x, maxX = minX, minY = m_corners[0].y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, m_corners[i].x);
    maxX = std::max(maxX, m_corners[i].x);
    minY = std::min(minY, m_corners[i].y);
    maxY = std::max(maxY, m_corners[i].y);
  }
  m_bounds = engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

void CCollideOBB::getProjection(_SProjection& out, const Vec2& axis) const {
  // Starting from a real corner rather than 0 keeps the range right for boxes that lie wholly on
  // one side of the origin.
  out.min = out.max = m_corners[0].dot(axis);
  for (int i = 1; i < 4; ++i) {
    float p = m_corners[i].dot(axis);
    out.min = std::min(out.min, p);
    out.max = std::max(out.max, p);
  }
}

void CCollideOBB::getAxies(Vec2 (&out)[4]) const {
  for (int i = 0; i < 4; ++i) out[i] = m_axes[i];
}

bool CCollideOBB::_separatedOnOwnAxes(const CCollideOBB& other) const {
  for (const Vec2& axis : m_axes) {
    _SProjection mine, theirs;
    getProjection(mine, axis);
    other.getProjection(theirs, axis);
    // The comparison is strict, so boxes that just touch count as overlapping: ranges 0 to 5 and 5
    // to 9 are not separated.
    if (mine.min > theirs.max || theirs.min > mine.max) return true;
  }
  return false;
}

bool CCollideOBB::_axesOverlap(const CCollideOBB& other) const {
  // Both sets of normals are needed: boxes turned differently can overlap on all axes of one and
  // still be apart on an axis of the other.
  return !_separatedOnOwnAxes(other) && !other._separatedOnOwnAxes(*this);
}

bool CCollideOBB::isCollide(const CCollideOBB& other, SOBBResult& result, bool wantPoint) const {
  if (!isCollide(other)) return false;
  // If this box's lines miss the other's edges, as when it lies wholly inside, the roles are
  // swapped. When that finds nothing either, m_point keeps its earlier value while the result is
  // still true.
  if (wantPoint && !_findContact(other, result.m_point)) other._findContact(*this, result.m_point);
  return true;
}

bool CCollideOBB::_findContact(const CCollideOBB& target, Vec2& out) const {
  void (CCollideOBB::*const lines[4])(Vec2&, Vec2&) const = {
      &CCollideOBB::getWidthCenterLine, &CCollideOBB::getHeightCenterLine,
      &CCollideOBB::getDiagonalLineUD, &CCollideOBB::getDiagonalLineDU};
  // The order sets the preference: the two centre lines come before the diagonals, and the first
  // crossing ends the search.
  for (auto line : lines) {
    Vec2 from, to;
    (this->*line)(from, to);
    if (target.isLineIntersect2Vertex(from, to, out)) return true;
  }
  return false;
}

bool CCollideOBB::isLineIntersect2Vertex(const Vec2& a, const Vec2& b, Vec2& out) const {
  const Vec2* c = m_corners;
  // Gives the first crossing in the edge order bottom, top, right, left of the unrotated box, not
  // the one nearest to a.
  return segmentsCross(a, b, c[1], c[0], out) || segmentsCross(a, b, c[2], c[3], out) ||
         segmentsCross(a, b, c[1], c[2], out) || segmentsCross(a, b, c[0], c[3], out);
}

void CCollideOBB::getWidthCenterLine(Vec2& from, Vec2& to) const {
  // Joins the middles of the bottom and top edges, as seen in the unrotated box.
  from = midpoint(m_corners[0], m_corners[1]);
  to = midpoint(m_corners[2], m_corners[3]);
}

void CCollideOBB::getHeightCenterLine(Vec2& from, Vec2& to) const {
  from = midpoint(m_corners[1], m_corners[2]);
  to = midpoint(m_corners[0], m_corners[3]);
}

void CCollideOBB::getDiagonalLineUD(Vec2& from, Vec2& to) const {
  from = m_corners[1];
  to = m_corners[3];
}

void CCollideOBB::getDiagonalLineDU(Vec2& from, Vec2& to) const {
  from = m_corners[0];
  to = m_corners[2];
}

// This is the middle of the edge between corners 0 and 1, the bottom one before rotation, not the
// middle of the box.
Vec2 CCollideOBB::getCenterPoint() const { return midpoint(m_corners[0], m_corners[1]); }

// y is measured from the origin given to update, as the corners are; both ends of the range count
// as inside.
bool CCollideOBB::isToBalanceLineY(float y) const {
  float lo = m_corners[0].y, hi = lo;
  for (int i = 1; i < 4; ++i) {
    lo = std::min(lo, m_corners[i].y);
    hi = std::max(hi, m_corners[i].y);
  }
  return y >= lo && y <= hi;
}
