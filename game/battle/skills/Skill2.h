#pragma once
// The older tornado skill: the dragon swoops to the bottom of the screen and
// spirals up out of it, and as it leaves, the tornado rises into the middle
// and splits as in the tornado skill. Its damage comes from profile skill 6.

#include "game/battle/skills/Skill11.h"

class Skill2 : public Skill11 {
 public:
  explicit Skill2(CFSBaseHero* hero);

  void start() override;

 protected:
  engine::FiniteTimeAction* _flightOut() override;
};
