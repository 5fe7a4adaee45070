// A new profile from the first start to the lobby, headless on the built
// content pack and by injected input only: the logo passes to the title, a key
// opens the opening story, a touch leaves it for the first battle, whose guided
// level-ups each pause the battle until Enter answers them, and the level's end
// leads to the lobby, which ends the tutorial.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/app/AppDelegate.h"
#include "game/app/GameApplication.h"
#include "game/app/TitleUI.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/NewbieTable.h"
#include "game/profile/BattleGuide.h"
#include "game/ui/dialogs/CNewbiLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/tutorial/CNewbieStory.h"
#include "tests/game/app/FrontEndFixture.h"

using engine::KeyCode;

namespace front_end_test {
namespace {

class NewProfileWalk : public FrontEnd {
 protected:
  NewProfileWalk() { freshProfile(); }
  ~NewProfileWalk() override {
    world.director()->end();
    app.reset();
    resetFightKinds();
  }
  // Steps until the running scene shows a T, at most the seconds given.
  template <class T>
  T* stepUntil(float seconds) {
    for (float t = 0.f; t < seconds && !showing<T>(); t += world.frameInterval()) world.step();
    return showing<T>();
  }

  // The player's dragon flies on unhurt.
  static void keepUnhurt(CFightScene* battle) {
    CFSObject* dragon = battle->getHero();
    if (!dragon) return;
    dragon->addStatus(FS_INVINCIBLE);
    if (dragon->getCurHP() < dragon->getBaseHP()) dragon->toHP(dragon->getBaseHP() - dragon->getCurHP());
  }

  std::unique_ptr<AppDelegate> app;
};

TEST_F(NewProfileWalk, FromTheLogoThroughTheStoryAndTheGuidedBattleToTheLobby) {
  app = std::make_unique<AppDelegate>(GameLaunch{});
  ASSERT_TRUE(app->applicationDidFinishLaunching());
  ASSERT_NE(stepUntil<TitleUI>(10.f), nullptr) << "the logo passes to the title";
  world.pressKey(KeyCode::KEY_KP_ENTER);
  ASSERT_NE(stepUntil<CNewbieStory>(5.f), nullptr) << "a new profile's title opens the story";
  world.stepSeconds(2.f);
  world.tap(engine::Vec2(400, 240));
  CFightScene* battle = stepUntil<CFightScene>(5.f);
  ASSERT_NE(battle, nullptr) << "the story leaves for the first battle";
  EXPECT_TRUE(user()->isNewbieStoryEnd());

  // Every guide the table holds shows once, over a paused battle, and Enter answers it.
  std::vector<const CTNewbieLevelup*> rows;
  CTNewbieManager::instance()->getAllLevelup(rows);
  std::set<std::string> expected, seen;
  for (const CTNewbieLevelup* row : rows) expected.insert(row->m_expsNeed.first);
  ASSERT_FALSE(expected.empty());
  for (float t = 0.f; t < 300.f && seen != expected && !battle->isGameOver(); t += world.frameInterval()) {
    keepUnhurt(battle);
    if (CNewbiLevelup* guide = findIn<CNewbiLevelup>(battle)) {
      const std::string trigger = guide->getRecord()->m_expsNeed.first;
      EXPECT_TRUE(seen.insert(trigger).second) << trigger << " shows twice";
      EXPECT_TRUE(battle->isPaused()) << trigger;
      world.pressKey(KeyCode::KEY_KP_ENTER);
      EXPECT_EQ(findIn<CNewbiLevelup>(battle), nullptr) << trigger << " stays after Enter";
      EXPECT_FALSE(battle->isPaused()) << trigger;
    }
    world.step();
  }
  EXPECT_EQ(seen, expected);

  // The dragon flies on through the level's waves; its end leads to the lobby.
  CLobby* lobby = nullptr;
  for (float t = 0.f; t < 300.f && !lobby; t += world.frameInterval()) {
    if (showing<CFightScene>() == battle) keepUnhurt(battle);
    world.step();
    lobby = showing<CLobby>();
  }
  ASSERT_NE(lobby, nullptr) << "the first battle leads to the lobby";
  EXPECT_EQ(user()->getUInewbieStatus(), 8);
  // And the profile holds it after a restart.
  world.run(engine::Scene::create());
  app.reset();
  restartProfile();
  EXPECT_TRUE(user()->isNewbieStoryEnd());
  EXPECT_EQ(user()->getUInewbieStatus(), 8);
  for (const SBattleGuide& guide : kBattleGuides) {
    if (expected.count(guide.trigger)) {
      EXPECT_TRUE(user()->*guide.flag) << guide.trigger;
    }
  }
}

}  // namespace
}  // namespace front_end_test
