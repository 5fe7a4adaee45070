#include "game/ui/common/FrameClass.h"

FrameClass frameClassOf(const engine::Size& frame) {
  auto is = [&](float w, float h) { return frame.width == w && frame.height == h; };
  if (is(960, 640) || is(480, 320)) return FrameClass::P;
  if (is(1280, 800) || is(976, 600)) return FrameClass::T;
  return FrameClass::OTHER;
}
