#pragma once
// The vertex of everything the renderer batches: position, colour bytes, texture coordinate.

#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

struct V3F_C4B_T2F {
  float x = 0.f, y = 0.f, z = 0.f;
  Color4B color;
  float u = 0.f, v = 0.f;
};
static_assert(sizeof(V3F_C4B_T2F) == 24, "vertices are packed for the GPU");

// Corners of a textured rectangle, in the order bottom-left, bottom-right, top-left, top-right.
struct V3F_C4B_T2F_Quad {
  V3F_C4B_T2F bl, br, tl, tr;
};

// Two triangles per quad over the corner order above.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

}  // namespace engine
