#pragma once
// The skill class for an equipped skill id: 1 to 6 pick the laser, thunder
// ball, energy-ball rain, black dragon, sword trail and tornado skills, every
// other id the default wheel skill. An older class 1 to 6 can stand in for
// the table's choice (the desktop's --old-skill).

#include <memory>

class CFSBaseHero;
class Skill;

std::unique_ptr<Skill> createSkill(CFSBaseHero* hero, unsigned equippedSkillId, int olderClass = 0);
