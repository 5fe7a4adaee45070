#pragma once
// The tornado skill: a tornado rises from below the screen into its middle
// and splits, two more sweeping out to the left and right while the screen
// shakes; all of it runs on actions, with no work per frame.

#include "game/battle/skills/SkillCast.h"

class Skill11 : public SkillCast {
 public:
  explicit Skill11(CFSBaseHero* hero);

  void start() override;
  // The split, when the main tornado reaches the middle.
  void Tornado();
  // The numbers of this skill, for the older tornado skill to start from.
  static Shape tornadoShape();

 protected:
  Skill11(CFSBaseHero* hero, Shape shape);
  // The main tornado, rising from below the screen after the delay and
  // splitting when it reaches the middle.
  void _raiseTornado(float delay);
};
