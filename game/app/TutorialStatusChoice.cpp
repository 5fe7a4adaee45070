/*
 * Writes a launch's tutorial status into the profile: values outside 0 to 8 change nothing, while
 * 0 and 8 set only status and step, leaving the story and guide flags as they were.
 */
#include "game/app/TutorialStatusChoice.h"

#include "game/profile/BattleGuide.h"
#include "game/profile/User.h"

void applyTutorialStatus(int status) {
  if (status < 0 || status > 8) return;
  CUser* user = CUser::instance();
  if (status >= 1 && status <= 7) {
    user->m_newbieStoryEnd = true;
    for (const SBattleGuide& guide : kBattleGuides) user->*guide.flag = true;
    user->m_guidedBattleDone = true;
  }
  user->setUInewbieStatus(status);
  user->setUInewbieStep(1);
}
