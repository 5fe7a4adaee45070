#pragma once
// The older phantom skill: four phantom dragons, one of each kind, enter
// from the left edge and weave across the screen firing the dragon's shots;
// every enemy a phantom touches bursts and takes damage, and gold it touches
// is taken and flies to the gold counter.

#include "game/battle/skills/SkillCast.h"

class HeroPhantom;

class Skill1 : public SkillCast {
 public:
  explicit Skill1(CFSBaseHero* hero);

  void start() override;

  HeroPhantom* getPhantom(int i) const;
  // What a phantom's touch does to an enemy: the skill reads no parameters.
  static constexpr float kTouchHurt = 80.f;
  static constexpr int kPhantoms = 4;

 protected:
  void _step(float dt) override;

 private:
  // An enemy or gold the phantom touches this frame.
  void _touch(HeroPhantom* phantom);

  unsigned m_phantoms[kPhantoms] = {0, 0, 0, 0};
  float m_commonTimer = 0.f;
  float m_trackTimer = 0.f;
};
