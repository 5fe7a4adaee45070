/*
 * Small value types for colour that default to opaque white. Conversions run from three channels
 * to four and from bytes to floats; none here leads back to bytes.
 */
#pragma once
// Colours: bytes (3B, 4B) and floats (4F).

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Adds an alpha to an opaque colour, keeping its three channels.
  constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
  constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color4F {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  constexpr Color4F() = default;
  constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Maps 0..255 onto 0..1, so 51 becomes 0.2 and 255 exactly 1. Being explicit, the change of
  // scale has to be written out at the call.
  constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
  constexpr explicit Color4F(const Color3B& c, float a_ = 1.f) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
  // Compares floats exactly, so colours reached by different arithmetic may differ in the last
  // bit.
  constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace engine
