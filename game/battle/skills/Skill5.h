#pragma once
// The older darkness skill: a black hole opens near the middle of the screen
// and black dragons burst out of it, sweeping away to the right on curves.
// Its damage comes from profile skill 4, more for the dark dragon.

#include "game/battle/skills/SkillCast.h"

class Skill5 : public SkillCast {
 public:
  explicit Skill5(CFSBaseHero* hero);

  void start() override;

  // Where the black hole opens.
  static const engine::Vec2 kHoleAt;

 protected:
  void _step(float dt) override;

 private:
  void _createDragon();

  float m_dragonTimer = 0.f;
};
