#pragma once
// The large figure shown while a dragon skill plays: the skeleton of its actor
// record, bursting in with a flash 0.2 s after it enters and out with another.
// Its frame operation bobs it 20 units up and down, 10 degrees of the bob per
// call; the figure only bobs when a caller schedules its update.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class SkeletonAnimation;
}

class Actor_Skill : public engine::Node {
 public:
  static Actor_Skill* create(int actorId);

  // The start of the bob is the position at entry. An actor missing from the
  // table has no skeleton; a record whose skeleton does not load shows a
  // placeholder instead (logged).
  void onEnter() override;
  void update(float dt) override;

  // Shows the skeleton and queues "atk" once, then "idle" in a loop.
  void appear();
  // Hides the skeleton; a flash, then the figure leaves its parent.
  void disappear();

  // Null when the figure has no skeleton.
  engine::SkeletonAnimation* getSpine() const { return m_spine; }

 private:
  friend class engine::Creator;
  Actor_Skill() = default;

  int m_actorId = 0;
  engine::SkeletonAnimation* m_spine = nullptr;  // a child
  engine::Node* m_figure = nullptr;  // the skeleton or its placeholder
  engine::Vec2 m_start;
  float m_phase = 0.f;  // degrees
  float m_amplitude = 0.f;
};
