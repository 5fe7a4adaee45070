#pragma once
// The small glowing orb that flies from a hit enemy to the energy bar: a
// plain node carrying the "GetEN.plist" particles.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class Effect_Energy : public engine::Node {
 public:
  // Seconds the flight to the bar takes.
  static constexpr float kFlightTime = 0.6f;

  static Effect_Energy* create();

  // Flies to target, then leaves its parent.
  void MovetoAndDisapper(const engine::Vec2& target);

  void onEnter() override;

 private:
  friend class engine::Creator;
  Effect_Energy() = default;
};
