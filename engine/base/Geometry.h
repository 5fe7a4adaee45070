/*
 * Provides the value types for plane geometry, with arithmetic that returns new values except in
 * the compound assignments. A rectangle is stored as an origin and a size, and its far edges are
 * computed on demand. The containment, intersection and union tests build on those edges, so they
 * expect a width and height that are not negative. Comparisons are exact, with no tolerance.
 */
#pragma once
// Points, sizes and rectangles in floats.

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked: zero yields infinities or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  float length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, which is enough for comparing lengths; compare against a squared
  // limit, such as 25 for a length of 5.
  constexpr float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
  constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  // Positive when o lies counter-clockwise from this vector with y pointing up: (1, 0) and (0, 1)
  // give 1. Parallel vectors give 0, and swapping the operands flips the sign.
  constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
  // Unit vector in the same direction; the zero vector stays zero.
  Vec2 getNormalized() const {
    float l = length();
    // The check keeps a zero length from becoming a divisor.
    return l > 0.f ? Vec2(x / l, y / l) : Vec2();
  }
  // Angle of the vector from the x axis, radians in (-pi, pi].
  float getAngle() const { return std::atan2(y, x); }
  // Rotated counter-clockwise by the angle in radians about the origin.
  Vec2 rotateByAngle(const Vec2& pivot, float radians) const {
    // The rotation is applied to the offset from the pivot. Turning (2, 1) about (1, 1) by pi/2
    // takes the offset (1, 0) to (0, 1), giving about (1, 2).
    float c = std::cos(radians), s = std::sin(radians);
    Vec2 d = *this - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
  }
  // t is not clamped: from 0 to 10, 0.25 gives 2.5 and 1.5 overshoots to 15.
  constexpr Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
  // A vector of length 1, up to rounding; getAngle recovers the angle within its own range.
  static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
  float width = 0.f;
  float height = 0.f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

  // Edges count as inside.
  constexpr bool containsPoint(const Vec2& p) const {
    // With x 3 and width 2, both 3 and 5 are inside, so a point on the shared edge of two
    // neighbours belongs to both.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Rectangles that share only an edge intersect.
  constexpr bool intersectsRect(const Rect& r) const {
    // They miss each other only if one ends strictly before the other begins on some axis. Spans
    // 0..2 and 2..5 do not, since 2 < 2 is false.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  // Smallest rectangle holding both.
  Rect unionWithRect(const Rect& r) const;
  constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

}  // namespace engine
