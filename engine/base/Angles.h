#pragma once
// Angle units: the scene graph and the tables speak degrees, the maths radians.

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float degrees) { return degrees * (kPi / 180.f); }
constexpr float radiansToDegrees(float radians) { return radians * (180.f / kPi); }

// The sine and cosine of a turn by `degrees`, exact for whole quarter turns
// (a node turned by 90 or 180 degrees lies square to its parent).
void sinCosDegrees(float degrees, float* sine, float* cosine);

}  // namespace engine
