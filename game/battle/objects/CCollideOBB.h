#pragma once
// An oriented collision box: a rectangle in its owner's local space, turned each
// frame into four corners in battle-layer space and an axis-aligned bound, and
// tested against another box by a rectangle pre-test and then separating axes.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Transform.h"

struct SOBBResult;

class CCollideOBB {
 public:
  // Corners projected on one axis.
  struct _SProjection {
    float min = 0.f;
    float max = 0.f;
  };

  CCollideOBB(float x, float y, float width, float height);

  void setName(const std::string& name) { m_name = name; }
  const std::string& getName() const { return m_name; }
  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }
  void setIndex(int index) { m_index = index; }
  int getIndex() const { return m_index; }
  void setPenetrate(bool penetrate) { m_penetrate = penetrate; }
  bool isPenetrate() const { return m_penetrate; }
  void setAnchor(const engine::Vec2& anchor) { m_anchor = anchor; }
  const engine::Vec2& getAnchor() const { return m_anchor; }
  void setHurtRatio(float ratio) { m_hurtRatio = ratio; }
  float getHurtRatio() const { return m_hurtRatio; }

  // Degrees, counter-clockwise about the owner's local origin; 0 keeps the
  // rotation set before.
  void setRotation(float degrees);
  bool isRotated() const { return m_rotated; }

  void setWidth(float width) { m_rect.size.width = width; }
  void setHeight(float height) { m_rect.size.height = height; }
  const engine::Size& getSize() const { return m_rect.size; }
  bool isZero() const { return m_rect.size.width == 0.f && m_rect.size.height == 0.f; }

  // Corners = (nodeToWorld [x rotation]) applied to the local corners, minus origin.
  void update(const engine::Vec2& origin, const engine::AffineTransform& nodeToWorld);
  // Axis-aligned bound of the current corners.
  void updateABB();

  const engine::Vec2& getCorner(int i) const { return m_corners[i & 3]; }
  const engine::Rect& getBounds() const { return m_bounds; }

  // Touching counts as contact. The bounds test runs inline so that boxes far
  // apart cost no more than a rectangle test.
  bool isCollide(const CCollideOBB& other) const {
    return m_bounds.intersectsRect(other.m_bounds) && _axesOverlap(other);
  }
  // As above; with wantPoint a contact point is written into the result when
  // one of the crossing lines meets an edge (otherwise it keeps its value).
  bool isCollide(const CCollideOBB& other, SOBBResult& result, bool wantPoint) const;

  // Middle of the edge from corner 0 to corner 1 (the box's bottom edge in its own frame).
  engine::Vec2 getCenterPoint() const;
  // Whether y lies between the lowest and the highest corner, both included.
  bool isToBalanceLineY(float y) const;

  // Lines through the box, as start and end point.
  void getWidthCenterLine(engine::Vec2& from, engine::Vec2& to) const;
  void getHeightCenterLine(engine::Vec2& from, engine::Vec2& to) const;
  void getDiagonalLineUD(engine::Vec2& from, engine::Vec2& to) const;
  void getDiagonalLineDU(engine::Vec2& from, engine::Vec2& to) const;
  // Whether the segment a-b meets one of this box's edges (end points included);
  // the first edge met gives the crossing point of the two lines.
  bool isLineIntersect2Vertex(const engine::Vec2& a, const engine::Vec2& b, engine::Vec2& out) const;
  void getProjection(_SProjection& out, const engine::Vec2& axis) const;
  // The separating axes of the box: the unit normal of each edge from corner
  // i to corner i + 1, as of the last update.
  void getAxies(engine::Vec2 (&out)[4]) const;
  bool isOBB() const { return true; }

 private:
  // No separating axis among the edge normals of either box.
  bool _axesOverlap(const CCollideOBB& other) const;
  bool _separatedOnOwnAxes(const CCollideOBB& other) const;
  // Tries this box's four lines against the target's edges.
  bool _findContact(const CCollideOBB& target, engine::Vec2& out) const;

  float m_hurtRatio = 1.f;
  std::string m_name;
  int m_tag = 0;
  int m_index = 0;
  bool m_penetrate = true;
  engine::Vec2 m_corners[4];
  engine::Vec2 m_axes[4];  // edge normals of the corners, for the axis test
  engine::Rect m_rect;
  engine::Vec2 m_anchor{0.5f, 0.5f};
  engine::AffineTransform m_rotation;
  bool m_rotated = false;
  engine::Rect m_bounds;
};
