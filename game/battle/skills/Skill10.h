#pragma once
// The energy-ball rain: the figure at the lower left raises a huge energy
// ball that swells and shoots up out of the screen; then energy balls rain
// diagonally along three lanes in a fixed order, each followed by a qigong
// blast where its lane meets the ground.

#include <vector>

#include "game/battle/skills/SkillCast.h"

// One lane of the rain: where its balls start, where its blast lands and how
// long after the ball.
struct YuanQiDanInfo {
  engine::Vec2 m_start;
  engine::Vec2 m_end;
  float m_delay = 0.f;
};

class Skill10 : public SkillCast {
 public:
  explicit Skill10(CFSBaseHero* hero);

  void start() override;
  void _createFireball(float dt);
  void _createAoe(const engine::Vec2& point);

  int getLaneStep() const { return m_laneStep; }
  const std::vector<YuanQiDanInfo>& getLanes() const { return m_lanes; }
  // The time since the last ball, shared by every Skill10.
  static void resetShared();

 protected:
  void _step(float dt) override;
  void _figureEntered(Actor_Skill* figure) override;

 private:
  std::vector<YuanQiDanInfo> m_lanes;
  int m_laneStep = 0;
};
