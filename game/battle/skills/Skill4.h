#pragma once
// The older ice skill: hail slants down across the screen, then an ice
// shockwave falls from the top; every enemy on the screen freezes as it has
// passed and shatters a second later. Its damage comes from profile skill 1,
// more for the ice dragon.

#include <vector>

#include "game/battle/skills/SkillCast.h"

class Skill4 : public SkillCast {
 public:
  explicit Skill4(CFSBaseHero* hero);

  void start() override;
  // Every enemy on the screen frozen in place under a block of ice.
  void _freeze();
  // The frozen enemies shattered: they move again and take the shatter damage.
  void _shatter();

  const std::vector<unsigned>& getFrozen() const { return m_frozen; }

 protected:
  void _step(float dt) override;

 private:
  void _createHailstone();

  float m_hailTimer = 0.f;
  std::vector<unsigned> m_frozen;
};
