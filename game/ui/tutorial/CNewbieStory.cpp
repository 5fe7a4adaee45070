#include "game/ui/tutorial/CNewbieStory.h"

#include "engine/base/Create.h"
#include "game/app/NewbieRouter.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/screens/CLobby.h"

engine::Scene* CNewbieStory::scene() { return screenScene(engine::create<CNewbieStory>()); }

void CNewbieStory::onEnter() {
  CUIBaseLayer::onEnter();
  _clear();
}

void CNewbieStory::_clear() {
  if (m_cleared) return;
  m_cleared = true;
  CUser* user = CUser::instance();
  user->m_newbieStoryEnd = true;
  user->saveUserInfoToLocalFile();
  if (!user->isLevelupAllEnd()) {
    replaceRunningScene(createBattleScene());
  } else if (!newbieUI(true)) {
    replaceRunningScene(CLobby::scene());
  }
}
