#pragma once
// The older fire skill: a wall of flames rises along the foot of the screen
// and fireballs burst at random places, each ending in a fire explosion. Its
// damage comes from profile skill 1, more for the fire dragon.

#include "game/battle/skills/SkillCast.h"

class Skill6 : public SkillCast {
 public:
  explicit Skill6(CFSBaseHero* hero);

  void start() override;
  // The numbers of this skill; the phantom skill shares its glyphs and flight.
  static Shape fireShape();

 protected:
  void _step(float dt) override;

 private:
  // A fireball at a random place that bursts into an explosion.
  void _createFireball();
  void _explode(const engine::Vec2& at);

  float m_ballTimer = 0.f;
};
