/*
 * Sorts a frame size into a placement class.
 */
#include "game/ui/common/FrameClass.h"

#include "engine/director/Director.h"

FrameClass frameClassOf(const engine::Size& frame) {
  const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
  // Exact sizes are tried before the ratio: 960 x 640 gives 1.5 and would otherwise be NARROW.
  if ((w == 960 && h == 640) || (w == 480 && h == 320)) return FrameClass::P;
  if ((w == 1280 && h == 800) || (w == 976 && h == 600)) return FrameClass::T;
  if (h > 0 && static_cast<float>(w) / static_cast<float>(h) < 1.55f) return FrameClass::NARROW;
  return FrameClass::DEFAULT;
}

FrameClass frameClass() { return frameClassOf(engine::Director::instance()->getFrameSize()); }
