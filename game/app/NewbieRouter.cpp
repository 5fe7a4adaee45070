/*
 * Picks the next tutorial screen from the status stored in the profile. Statuses 2, 4 and 6 wait
 * for the player to do something: their handlers look in the profile for signs that it is done,
 * and then either move the status on and open the following scene or open the screen where it can
 * be done. The status lives in the shared profile, so the next call continues from what this one
 * wrote.
 */
#include "game/app/NewbieRouter.h"

#include <vector>

#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"

namespace {

constexpr unsigned kGuidedItem = 4;  // the battle item the item step buys

// Writes the next status and its first step, then opens the scene.
bool advanceTo(int status, engine::Scene* (*make)()) {
  CUser* user = CUser::instance();
  // Status and step are written before the scene is made, so the new screen already finds them
  // while it is being built. They stay written when the scene cannot be made.
  user->setUInewbieStatus(status);
  user->setUInewbieStep(1);
  return replaceRunningScene(make());
}

engine::Scene* lobby() { return CLobby::scene(); }
engine::Scene* stageMap() { return ui_StageSelect::scene(0); }

// Status 2: upgrading the dragon.
bool dragonStep(CUser* user) {
  const CHero* hero = user->getequipedHero();
  // advanceTo stands last in the condition because it changes the profile, so it must run only
  // once the other checks hold. If it fails, control falls through to the next check.
  if (hero && hero->getHurtLv() > 1 && advanceTo(3, lobby)) return true;
  if (user->getUInewbieisLevelUped() && advanceTo(3, lobby)) return true;
  return replaceRunningScene(CDragLevelup::scene(0));
}

// Status 4: buying a battle item.
bool itemStep(CUser* user) {
  std::vector<CItem*> items;
  user->getAllItem(items);
  // An entry with a count of 0 is treated like a missing one. A player who has the item at hand
  // skips the shop and goes straight into the battle with status 5.
  for (const CItem* item : items)
    if (item->uid == kGuidedItem && item->getCount() != 0 && advanceTo(5, createBattleScene)) return true;
  if (user->getUInewbieisbuyedItem() && advanceTo(5, createBattleScene)) return true;
  return replaceRunningScene(stageMap());
}

// Status 6: equipping a second skill.
bool skillStep(CUser* user) {
  std::vector<CSkill*> equipped;
  // Only the returned count matters; the list is filled because the call needs one. One equipped
  // skill is not enough, two move the tutorial on to status 7.
  if (user->getAllUpSkill(equipped) >= 2 && advanceTo(7, stageMap)) return true;
  if (user->getUInewbieisbuyedSkill() && advanceTo(7, stageMap)) return true;
  return replaceRunningScene(CSkillUI::scene(0));
}

}  // namespace

bool newbieUI(bool) {
  CUser* user = CUser::instance();
  switch (user->getUInewbieStatus()) {
    case 0:
    case 1:
    case 3:
      return replaceRunningScene(lobby());
    case 2:
      return dragonStep(user);
    case 4:
      return itemStep(user);
    case 6:
      return skillStep(user);
    case 7:
      return replaceRunningScene(stageMap());
    default:  // 5, 8 and anything else
      return false;
  }
}
