#pragma once
// The visible rectangle of the view and its named points, in design units.
// Every accessor reads the view again, so the answers follow the current view.

#include "engine/base/Geometry.h"

class CVisibleRect {
 public:
  static engine::Rect getVisibleRect();
  static engine::Vec2 left();
  static engine::Vec2 right();
  static engine::Vec2 top();
  static engine::Vec2 bottom();
  static engine::Vec2 center();
  static engine::Vec2 leftTop();
  static engine::Vec2 rightTop();
  static engine::Vec2 leftBottom();
  static engine::Vec2 rightBottom();

 private:
  static engine::Rect s_visibleRect;
};
