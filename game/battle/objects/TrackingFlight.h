#pragma once
// A homing bullet's flight after a re-aim: a move to a point, where the
// bullet removes itself, while it turns towards its new heading. The bullet
// keeps one and aims it again in place, so re-aiming every frame allocates
// nothing.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {
class MoveTo;
class RotateTo;
}  // namespace engine

class TrackingFlight : public engine::ActionInterval {
 public:
  static TrackingFlight* create();

  // Sets the next flight: run it, or, while it runs, start it again on its target.
  void aim(float moveDuration, const engine::Vec2& to, float turnDuration, float degrees);

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float t) override;
  TrackingFlight* clone() const override;
  TrackingFlight* reverse() const override;  // a copy

 private:
  friend class engine::Creator;
  TrackingFlight() = default;
  bool init();

  engine::RefPtr<engine::MoveTo> m_move;
  engine::RefPtr<engine::RotateTo> m_turn;
  engine::Vec2 m_to;
  float m_degrees = 0.f;
  bool m_moveDone = false;
  bool m_turnDone = false;
};
