#pragma once
// A coin that jumps out of where gold was taken and flies to the gold
// counter, then removes itself.

#include "engine/scene/Node.h"

class BodyHitEffect : public engine::Node {
 public:
  static BodyHitEffect* create();
  // Where the coins fly to: the gold counter.
  static const engine::Vec2 kCounterAt;

  void onEnter() override;

 private:
  friend class engine::Creator;
  BodyHitEffect() = default;
  bool m_started = false;
};
