/*
 * Applies two independent launch choices: the older class goes to the battle scene, the skill id
 * into the profile. The class is handled first because a negative skill returns early.
 */
#include "game/app/SkillChoice.h"

#include <memory>

#include "engine/base/Log.h"
#include "game/battle/scene/CFightScene.h"
#include "game/profile/Skill.h"
#include "game/profile/User.h"

void applySkillChoice(int skill, int olderClass) {
  if (olderClass > 0) {
    CFightScene::setOlderSkillClass(olderClass);
    engine::log("APP", "skill: the older class Skill%d casts in place of the equipped skill's", olderClass);
  }
  if (skill < 0) return;
  CUser* user = CUser::instance();
  const unsigned tid = unsigned(skill);
  // A skill the table lacks is dropped before it reaches the profile, so the equipped id changes
  // only to 0 or an owned skill.
  if (tid != 0 && !user->findSkillWithTID(tid)) {
    std::unique_ptr<CSkill> added = CSkill::create(tid);
    if (!added->getTSkill()) {
      engine::log("APP", "skill: no skill %u in the skill table; the equipped skill stays", tid);
      return;
    }
    user->Addskill(std::move(added));
  }
  user->setequipedskillId(tid);
  engine::log("APP", "skill: profile skill %u equipped", tid);
}
