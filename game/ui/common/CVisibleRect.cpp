/*
 * Derives named points from the visible rectangle, asking the director anew on each call. The
 * points include the rectangle's origin: with origin (0, 60) and size 960 x 520, center is (480,
 * 320) and leftTop is (0, 580).
 */
#include "game/ui/common/CVisibleRect.h"

#include "engine/director/Director.h"

using engine::Rect;
using engine::Vec2;

// Holds the last rectangle read; the accessors work on the returned copy, so it does not serve as
// a cache.
Rect CVisibleRect::s_visibleRect;

Rect CVisibleRect::getVisibleRect() {
  engine::Director* director = engine::Director::instance();
  s_visibleRect = Rect(director->getVisibleOrigin(), director->getVisibleSize());
  return s_visibleRect;
}

Vec2 CVisibleRect::left() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMinX(), r.getMidY());
}

Vec2 CVisibleRect::right() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMaxX(), r.getMidY());
}

Vec2 CVisibleRect::top() {
  // The y axis points up, so the top edge is the maximum y.
  const Rect r = getVisibleRect();
  return Vec2(r.getMidX(), r.getMaxY());
}

Vec2 CVisibleRect::bottom() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMidX(), r.getMinY());
}

Vec2 CVisibleRect::center() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMidX(), r.getMidY());
}

Vec2 CVisibleRect::leftTop() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMinX(), r.getMaxY());
}

Vec2 CVisibleRect::rightTop() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMaxX(), r.getMaxY());
}

Vec2 CVisibleRect::leftBottom() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMinX(), r.getMinY());
}

Vec2 CVisibleRect::rightBottom() {
  const Rect r = getVisibleRect();
  return Vec2(r.getMaxX(), r.getMinY());
}
