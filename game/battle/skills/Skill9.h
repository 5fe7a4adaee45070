#pragma once
// The sword-trail skill: the figure enters in the middle of the screen and,
// while it traces a star over the middle, sheds mirrored pairs of sword
// trails in random directions. The rider stays on the dragon.

#include "game/battle/skills/SkillCast.h"

class Skill9 : public SkillCast {
 public:
  explicit Skill9(CFSBaseHero* hero);

  void start() override;
  void _createSwordTrail(float dt);
  // The time since the last pair, shared by every Skill9.
  static void resetShared();

 protected:
  void _step(float dt) override;
  void _figureEntered(Actor_Skill* figure) override;
};
