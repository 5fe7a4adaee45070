/*
 * Prepares the shared sprite cache, object kinds and profile so that one level can be played
 * directly. The overload taking a number does the whole preparation for an ordinary level. The
 * overload taking text maps a name to a number, calls it, and then changes the profile flags in
 * which the special levels differ.
 */
#include "game/app/LevelPlay.h"

#include <cstdlib>

#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/profile/BattleGuide.h"
#include "game/profile/User.h"

void loadDragonSheets() {
  for (const char* sheet : {"dragon.plist", "dragon_awake.plist", "weak.plist"})
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
}

void prepareLevelPlay(int stage) {
  loadDragonSheets();
  registerLevelKinds();
  CUser* user = CUser::instance();
  // Each guide record points to a member flag of CUser, so a guide added to the table is covered
  // here without further code.
  for (const SBattleGuide& guide : kBattleGuides) user->*guide.flag = true;
  user->m_guidedBattleDone = true;
  user->m_isBossMode = false;
  // The tutorial router opens no screen for status 8.
  user->setUInewbieStatus(8);
  user->setselectStageID(stage);
}

bool prepareLevelPlay(const std::string& stage) {
  CUser* user = CUser::instance();
  if (stage == "000") {
    prepareLevelPlay(0);
    // This has to follow the call above, which sets the same flags to true.
    for (const SBattleGuide& guide : kBattleGuides) user->*guide.flag = false;
    user->m_guidedBattleDone = false;
    return true;
  }
  if (stage == "999") {
    prepareLevelPlay(0);
    // Set after the call above, because that call clears the boss mode.
    user->m_isBossMode = true;
    return true;
  }
  char* end = nullptr;
  const long n = std::strtol(stage.c_str(), &end, 10);
  // Converting the number back and comparing refuses spellings that strtol accepts, such as "07",
  // "+7" or " 7". Text such as "7x" fails earlier, because parsing stops before its end.
  const bool known = !stage.empty() && *end == '\0' && n >= 0 && n <= 15 && std::to_string(n) == stage;
  prepareLevelPlay(known ? int(n) : 0);
  return known;
}
