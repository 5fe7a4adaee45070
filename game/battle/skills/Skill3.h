#pragma once
// The older thunder-ball skill: the thunder-ball show with five glyphs, its
// damage from profile skill 2 (more for the thunder dragon), ending in the
// thunder blast that covers the screen for a moment.

#include "game/battle/skills/Skill12.h"

class Skill3 : public Skill12 {
 public:
  explicit Skill3(CFSBaseHero* hero);
};
