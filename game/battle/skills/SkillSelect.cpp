/*
 * Builds the skill object for a hero in two stages: a valid older class decides at once, and
 * otherwise the equipped id is looked up.
 */
#include "game/battle/skills/SkillSelect.h"

#include "game/battle/skills/Skill10.h"
#include "game/battle/skills/Skill11.h"
#include "game/battle/skills/Skill12.h"
#include "game/battle/skills/Skill1.h"
#include "game/battle/skills/Skill13.h"
#include "game/battle/skills/Skill2.h"
#include "game/battle/skills/Skill3.h"
#include "game/battle/skills/Skill4.h"
#include "game/battle/skills/Skill5.h"
#include "game/battle/skills/Skill6.h"
#include "game/battle/skills/Skill7.h"
#include "game/battle/skills/Skill8.h"
#include "game/battle/skills/Skill9.h"

std::unique_ptr<Skill> createSkill(CFSBaseHero* hero, unsigned equippedSkillId, int olderClass) {
  switch (olderClass) {
    case 1: return std::make_unique<Skill1>(hero);
    case 2: return std::make_unique<Skill2>(hero);
    case 3: return std::make_unique<Skill3>(hero);
    case 4: return std::make_unique<Skill4>(hero);
    case 5: return std::make_unique<Skill5>(hero);
    case 6: return std::make_unique<Skill6>(hero);
    // Any other value, including the default argument 0, goes on to the equipped id.
    default: break;
  }
  // Ids and class numbers differ: id 1 makes Skill8 and id 5 makes Skill9. The default branch
  // means that an unknown id, such as 0 or 7, still yields an object and not null.
  switch (equippedSkillId) {
    case 1: return std::make_unique<Skill8>(hero);
    case 2: return std::make_unique<Skill12>(hero);
    case 3: return std::make_unique<Skill10>(hero);
    case 4: return std::make_unique<Skill13>(hero);
    case 5: return std::make_unique<Skill9>(hero);
    case 6: return std::make_unique<Skill11>(hero);
    default: return std::make_unique<Skill7>(hero);
  }
}
