// The loading screen: which tip it shows for a table of tips, and when it
// fades into the battle.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Random.h"
#include "engine/director/Transition.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/CopyTable.h"
#include "game/data/InfoTable.h"
#include "game/data/TextTable.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/screens/LoadingUI.h"
#include "tests/game/app/FrontEndFixture.h"

namespace front_end_test {
namespace {

// Tests the tip choice on its own as a function of a tip count and a random number, then the
// loading screen as a whole. The screen tests start LoadingUI::scene() and step the world's time
// by set amounts, then ask which screen is showing. Values the screen depends on, such as the
// loading time, the selected stage and the tips, are shared and have to be set before the scene
// starts.
TEST(LoadingTips, TheChoiceNeverShowsTheLastOfSeveralTips) {
  struct Case {
    // With three tips the choice gives 1 or 2; a single tip gives 1 and an empty table 0.
    int tips;
    std::set<int> shown;
  } cases[] = {{0, {0}}, {1, {1}}, {2, {1}}, {3, {1, 2}}, {8, {1, 2, 3, 4, 5, 6, 7}}};
  for (const Case& c : cases) {
    std::set<int> seen;
    engine::Random48 random;
    // Fixed seeds make each run repeat the same 600 draws per case, plenty to hit all seven values
    // of the largest case.
    for (long seed : {1L, 7L, 42L}) {
      random.seed(seed);
      for (int i = 0; i < 200; ++i) seen.insert(LoadingUI::chooseTip(c.tips, random.nextLong()));
    }
    EXPECT_EQ(seen, c.shown) << c.tips << " tips";
  }
}

// The test framework builds a new fixture for each test, so the fight kinds are reset after each
// one and do not leak into the next.
class Loading : public FrontEnd {
 protected:
  Loading() { prepareLevelPlay(0); }
  ~Loading() override { resetFightKinds(); }
  bool inBattle() const { return showing<CFightScene>() != nullptr; }
};

TEST_F(Loading, TheBattleFadesInAfterTheLoadingTime) {
  // Two different times show that the wait follows m_loadingTime and is not a constant.
  for (float wait : {2.0f, 0.5f}) {
    CTInfo::instance()->m_loadingTime = wait;
    world.run(LoadingUI::scene());
    LoadingUI* loading = showing<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getTipLabel(), nullptr);
    EXPECT_FALSE(loading->getTipLabel()->getString().empty());
    // Looks 0.05 s before and 0.05 s after the wait ends: at 1.95 s and 2.05 s for a wait of 2 s.
    world.stepSeconds(wait - 0.05f);
    EXPECT_NE(showing<LoadingUI>(), nullptr) << wait;
    world.stepSeconds(0.1f);
    // The fade into the battle has begun and lasts 0.4 s.
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(world.director()->getRunningScene()), nullptr) << wait;
    // Now 0.5 s past the wait, so the 0.4 s fade is over.
    world.stepSeconds(0.45f);
    EXPECT_TRUE(inBattle()) << wait;
  }
}

TEST_F(Loading, AStageIndexPastTheLastPlaysTheLastLevel) {
  // Indexes are held to the range 0 to 15: 40 plays copy15, -3 plays copy0, and 2 is used as it
  // is.
  struct Case {
    int selected;
    const char* level;
  } cases[] = {{40, "xml/copy/copy15.xml"}, {-3, "xml/copy/copy0.xml"}, {2, "xml/copy/copy2.xml"}};
  for (const Case& c : cases) {
    user()->setselectStageID(c.selected);
    world.run(LoadingUI::scene());
    // Has to cover the loading time and the 0.4 s fade, so a loading time above 2.1 s would break
    // this test.
    world.stepSeconds(2.5f);
    CFightScene* battle = showing<CFightScene>();
    ASSERT_NE(battle, nullptr) << c.selected;
    ASSERT_NE(battle->getMainScript(), nullptr);
    EXPECT_EQ(battle->getMainScript()->m_copy, CTCopyManager::instance()->findGameCopy(c.level)) << c.selected;
    // The comparison above would also hold if both sides were null; this rules that out.
    EXPECT_NE(battle->getMainScript()->m_copy, nullptr) << c.selected;
  }
}

TEST_F(Loading, WithoutTipsTheLabelStaysEmpty) {
  CTLoadingTips::instance()->m_texts.clear();
  world.run(LoadingUI::scene());
  ASSERT_NE(showing<LoadingUI>(), nullptr);
  EXPECT_EQ(showing<LoadingUI>()->getTipLabel()->getString(), "");
}

TEST_F(Loading, KeysAndTouchesDoNothingWhileItWaits) {
  world.run(LoadingUI::scene());
  world.pressKey(engine::KeyCode::KEY_BACK);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.tap(engine::Vec2(400, 240));
  // One frame gives a delayed reaction the chance to show.
  world.step();
  EXPECT_NE(showing<LoadingUI>(), nullptr);
}

}  // namespace
}  // namespace front_end_test
