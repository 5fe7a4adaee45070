#pragma once
// The device frame classes some screens place their elements by: P for
// frames of 960 x 640 or 480 x 320 pixels, T for 1280 x 800 or 976 x 600,
// every other frame the default placement.

#include "engine/base/Geometry.h"

enum class FrameClass { P, T, OTHER };

FrameClass frameClassOf(const engine::Size& frame);
