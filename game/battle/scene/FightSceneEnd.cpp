// The end of a battle: the revive offer after a death and the revive itself,
// the results after a victory (normal stages and the boss level), the stage
// progress a victory unlocks, their records, and the ways out of the battle.

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/base/Log.h"
#include "engine/platform/Analytics.h"
#include "game/app/ScreenFlow.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/GameitemTable.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/services/HttpManager.h"
#include "game/ui/common/CVisibleRect.h"

namespace {

// The item's id in the player's profile, used to look it up and to spend it. kReviveGoods is a key
// into a different table and serves the analytics report.
constexpr unsigned kReviveItem = 1;
constexpr unsigned kReviveGoods = 3;  // the battle-item record of the revive item
constexpr int kResultsZ = 10000;

// A format may use fewer than three numbers: printf ignores spare arguments, so "rivive_%d" can go
// out with b and c left at 0. snprintf cuts the text at 63 characters.
void serverLog(const char* format, int a, int b = 0, int c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  HttpManager::instance()->ServerLog(text);
}

}  // namespace

int CFightScene::getTreasureCount() const { return ResultManager::instance()->getTreasureCollected(); }

// _checkDefeat schedules this after the delay that the dragon's Dead() returned. The failure is
// reported as soon as the offer is up, without waiting for the player's answer.
void CFightScene::_gameOver() {
  pauseTo(true);
  CUser* user = CUser::instance();
  if (user->getUInewbieStatus() == 8) {
    std::function<void()> giveUp = [this] { _menuBack(); };
    // Giving up a boss battle still shows a score for the distance reached, so it goes through
    // _bossMenuBack before the stage map.
    if (user->m_isBossMode) giveUp = [this] { _bossMenuBack(); };
    engine::Node* dialog = screenFlow().createResurrectionDialog([this] { _dragonRevive(); }, giveUp,
                                                                 [this] { _levelUpBack(); }, 1);
    if (dialog) {
      addUI(dialog);
    } else {
      // A paused battle without its dialog would have no way on.
      engine::log("APP", "battle: the revive dialog cannot be made; back to the stage map");
      _menuBack();
    }
  } else {
    _menuBack();
  }
  char level[32];
  std::snprintf(level, sizeof level, "level_%d", user->getselectStageID() + 1);
  engine::Analytics::instance().failLevel(level);
}

// Runs when the player accepts the offer. The checks come first, so a refused revive leaves the
// battle before an item is spent or the pause is lifted.
void CFightScene::_dragonRevive() {
  CUser* user = CUser::instance();
  CItem* item = user->getItem(kReviveItem);
  // Without the revive choice or the item the battle cannot go on.
  if ((m_reviveCode != 4 && m_reviveCode != 5) || !item || item->getCount() == 0) {
    _menuBack();
    return;
  }
  user->useItem(kReviveItem, 1);
  itemReduce(item);
  if (!m_tipBean) m_tipBean = std::make_unique<effect_tip>("bean_r.png");
  m_tipBean->startFly3(CVisibleRect::center(), 0.4f, 0.f);
  resumeTo(true);
  if (m_hero) {
    if (auto* contact = dynamic_cast<IHeroContact*>(m_hero)) contact->_collideHpAnim(0, 3.f, 12);
    // toHP takes a change, not a new value: with a base of 500 and 0 left, it is given +500.
    m_hero->toHP(m_hero->getBaseHP() - m_hero->getCurHP());
  }
  // The health has to be restored by the time this flag is down, because _checkDefeat starts a new
  // defeat on a frame that finds the flag cleared and the health at 0 or below.
  m_gameOver = false;
  if (auto* hero = dynamic_cast<IFightHero*>(m_hero)) hero->Revive();
  if (const CTGameitemInfo* goods = CTGameitemInfoManager::instance()->m_gameitemMap.find(kReviveGoods))
    engine::Analytics::instance().use(goods->m_SID, 1, double(goods->m_counts));
  _reloadItemPanel();
  checkIsSkillAdd();
  serverLog("rivive_%d", user->m_isBossMode ? 999 : user->getselectStageID() + 1);
}

void CFightScene::_missonComplete() {
  if (!CUser::instance()->m_isBossMode) {
    _menuMissonComplete2();
    return;
  }
  ResultManager* rating = ResultManager::instance();
  _showResults(screenFlow().createAccountsDialog(100, 3, int(rating->getScore()), rating->getScoreResult(),
                                                 int(rating->getTime()), rating->getTimeResult(), 20000, 3,
                                                 [this] { _bossMenuBack(); }));
}

// Takes the dialog as created, null included. Going back on null matters because the dialog's own
// callback would otherwise be the player's way out.
void CFightScene::_showResults(engine::Node* dialog) {
  if (dialog) {
    addUI(dialog, kResultsZ);
    return;
  }
  engine::log("APP", "battle: the results dialog cannot be made; back to the stage map");
  _menuBack();
}

void CFightScene::_menuMissonComplete2() {
  ResultManager* rating = ResultManager::instance();
  const int stars = rating->computerResult();
  const bool treasure = rating->getTreasureResult();
  // The ratio becomes a whole percentage, so 0.75 is passed as 75. The reports and the unlocking
  // below run even if _showResults found no dialog.
  _showResults(screenFlow().createAccountsDialog(int(rating->getTreasureRatio() * 100.f), treasure,
                                                 int(rating->getScore()), rating->getScoreResult(),
                                                 int(rating->getTime()), rating->getTimeResult(),
                                                 int(rating->getReward()), stars, [this] { _menuBack(); }));
  CUser* user = CUser::instance();
  // Read before the unlocking, which may select another stage, so the reports name the stage that
  // was won. Ids start at 0: stage 0 is reported as "level_1".
  const int stage = user->getselectStageID();
  char level[32];
  std::snprintf(level, sizeof level, "level_%d", stage + 1);
  engine::Analytics::instance().finishLevel(level);
  engine::Analytics::instance().bonus(double(rating->getReward()), 2);
  serverLog("finish_%d_%d_%d", stage + 1, stars, m_elapsedSeconds);
  // Winning the frontier stage opens the next one; a replay changes nothing.
  if (stage == user->m_highestStage + 1 && user->m_stageCount > 0) {
    // Both values are capped at the last stage. With 10 stages, winning stage 4 sets the highest
    // to 4 and selects 5; winning stage 9 sets both to 9.
    const int last = user->m_stageCount - 1;
    user->m_highestStage = std::min(user->m_highestStage + 1, last);
    user->setselectStageID(std::min(user->m_highestStage + 1, last));
  }
  // The stars and the progress are kept at once.
  user->saveUserInfoToLocalFile();
}

// Reached by giving up a boss battle or by closing its victory results. Its own dialog then leads
// to _menuBack.
void CFightScene::_bossMenuBack() {
  if (!CUser::instance()->m_isBossMode) return;
  const int index = m_mainScript ? m_mainScript->m_index : 0;
  // Below index 3 the score is 0. From there, two script steps share a rank through integer
  // division: index 3 gives 0, 4 and 5 give 1, 6 gives 2.
  const int score = index < 3 ? 0 : ResultManager::getBossScore((index - 2) / 2);
  _showResults(screenFlow().createAccountsDialog(100, 3, m_shownScore, 3, m_elapsedSeconds, 3, score, 3,
                                                 [this] { _menuBack(); }));
  engine::Analytics::instance().finishLevel("level_999");
  engine::Analytics::instance().bonus(double(score), 2);
  serverLog("finish_999_%d_%d", score, m_elapsedSeconds);
}
