#pragma once
// 2D affine transforms and 4x4 matrices (column-major, as GL expects).

#include "engine/base/Geometry.h"

namespace engine {

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

  static constexpr AffineTransform identity() { return {}; }
  constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The transform that applies `first`, then this one.
  constexpr AffineTransform concat(const AffineTransform& first) const {
    return {a * first.a + c * first.b,  b * first.a + d * first.b,
            a * first.c + c * first.d,  b * first.c + d * first.d,
            a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  AffineTransform inverse() const;
  Rect applyToRect(const Rect& r) const;  // bounding box of the transformed rectangle
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise rotation in radians.
  static AffineTransform rotation(float radians);
};

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 fromAffine(const AffineTransform& t);
  static Mat4 translation(float x, float y, float z);
  static Mat4 scaling(float x, float y, float z);
  static Mat4 rotationZ(float radians);  // counter-clockwise
  static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);

  Mat4 operator*(const Mat4& o) const;  // this applied after o
  Vec2 transformPoint(const Vec2& p) const;
  // The 2D part as an affine transform (ignores z and perspective).
  AffineTransform toAffine() const;
  bool inverse(Mat4* out) const;
};

}  // namespace engine
