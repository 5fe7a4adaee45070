#pragma once
// The laser skill: the figure stands at the left edge and, when its attack
// animation ends, fires a great laser across the screen while the screen
// shakes; for six seconds qigong walls roll in from the right edge.

#include "game/battle/skills/SkillCast.h"

class Skill8 : public SkillCast {
 public:
  explicit Skill8(CFSBaseHero* hero);

  void start() override;
  // The figure's animation end: the laser.
  void _spineListenerEnd(int track);
  void _createAoe(float dt);

  // The laser of the current cast while it is in the battle, or null.
  CFSObject* getLaser() const { return _find(m_laser); }

 protected:
  void _step(float dt) override;
  void _figureEntered(Actor_Skill* figure) override;
  void _flyBackExtra() override;

 private:
  unsigned m_laser = 0;
  float m_aoeTimer = 0.f;
};
