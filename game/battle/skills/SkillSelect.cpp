#include "game/battle/skills/SkillSelect.h"

#include "game/battle/skills/Skill7.h"

std::unique_ptr<Skill> createSkill(CFSBaseHero *hero, unsigned equippedSkillId,
                                   int) {
  switch (equippedSkillId) {
  default:
    return std::make_unique<Skill7>(hero);
  }
}
