#pragma once
// Some screens place elements by the GL view's frame size in pixels: class P
// for 960 x 640 or 480 x 320, class T for 1280 x 800 or 976 x 600, narrow when
// width / height is below 1.55, the default placement for every other frame.

#include "engine/base/Geometry.h"

enum class FrameClass { P, T, NARROW, DEFAULT };

// The class of a frame size (whole pixels).
FrameClass frameClassOf(const engine::Size& frame);
// The class of the running GL view's frame.
FrameClass frameClass();
