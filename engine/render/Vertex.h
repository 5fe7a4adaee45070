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

// A vertex moved by a column-major 4x4 matrix (colour and texture coordinate kept).
inline V3F_C4B_T2F transformVertex(const float* m, const V3F_C4B_T2F& v) {
  V3F_C4B_T2F out;
  out.x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
  out.y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
  out.z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
  out.color = v.color;
  out.u = v.u;
  out.v = v.v;
  return out;
}

// Two triangles per quad over the corner order above.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

}  // namespace engine
