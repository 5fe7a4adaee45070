#pragma once
// The black-dragon skill: the figure at the left hurls a dense stream of
// black dragons that swoop on curves towards random targets on the screen and
// fly on past them. No darkening layer.

#include "game/battle/skills/SkillCast.h"

class Skill13 : public SkillCast {
 public:
  explicit Skill13(CFSBaseHero* hero);

  void start() override;
  void _createBlackDragon();

  int getLastPattern() const { return m_lastPattern; }
  // The control offsets (a on the start, b on the target) of curve pattern p.
  static engine::Vec2 patternOffsets(int p);

 protected:
  void _step(float dt) override;

 private:
  float m_dragonTimer = 0.f;
  int m_lastPattern = 0;
};
