#include "game/app/LevelPlay.h"

#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/profile/BattleGuide.h"
#include "game/profile/User.h"

void prepareLevelPlay(int stage) {
  for (const char* sheet : {"dragon.plist", "dragon_awake.plist", "weak.plist"})
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
  registerLevelKinds();
  CUser* user = CUser::instance();
  for (const SBattleGuide& guide : kBattleGuides) user->*guide.flag = true;
  user->m_guidedBattleDone = true;
  user->setUInewbieStatus(8);
  user->setselectStageID(stage);
}
