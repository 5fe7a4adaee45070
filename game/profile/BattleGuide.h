#pragma once
// The battle guide flags of the profile by the tutorial trigger that sets
// each: the eight guide flags in the order of the user file, then the guide
// ended flag.

#include "game/profile/User.h"

struct SBattleGuide {
  const char* trigger;
  bool CUser::*flag;
};

inline constexpr SBattleGuide kBattleGuides[] = {
    {"oneEnterLevelup", &CUser::m_oneEnterLevelup},
    {"oneAppearEnemy", &CUser::m_oneAppearEnemy},
    {"oneAppearGold", &CUser::m_oneAppearGold},
    {"oneAppearMeteo", &CUser::m_oneAppearMeteo},
    {"oneAppearBulletMany", &CUser::m_oneAppearBulletMany},
    {"oneAppearENEnemy", &CUser::m_oneAppearENEnemy},
    {"oneAppearHolyWater", &CUser::m_oneAppearHolyWater},
    {"oneAppearAwaken", &CUser::m_oneAppearAwaken},
    {"oneAppearBatch", &CUser::m_battleGuideEnd},
};
