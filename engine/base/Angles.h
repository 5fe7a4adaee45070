#pragma once
// Angle units: the scene graph and the tables speak degrees, the maths radians.

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float degrees) { return degrees * (kPi / 180.f); }
constexpr float radiansToDegrees(float radians) { return radians * (180.f / kPi); }

}  // namespace engine
