// The battle leaves for the screens it returns to through a third of a second's fade.

#include <gtest/gtest.h>

#include "engine/director/Transition.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

// Calls the battle's two return methods directly and lets the world run across the fade, then asks
// which screen the running scene holds. The checks stand on both sides of a third of a second:
// after 0.25 s the transition is still the running scene, after 0.35 s the new screen's scene has
// taken its place.
class Leaving : public WaitingBattleFixture {
 protected:
  template <class Screen>
  Screen* showing() const {
    engine::Scene* scene = world.director()->getRunningScene();
    // Null covers a transition still running as well as another screen, so the tests look once
    // during the fade and once after it.
    if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<Screen*>(scene->getChildren()[0]);
  }
};

TEST_F(Leaving, MenuBackFadesToTheStageMapAsOnTheWayBackFromABattle) {
  battle->_menuBack();
  world.stepSeconds(0.25f);
  EXPECT_EQ(showing<ui_StageSelect>(), nullptr) << "still fading";
  world.stepSeconds(0.1f);
  ASSERT_NE(showing<ui_StageSelect>(), nullptr);
  EXPECT_EQ(showing<ui_StageSelect>()->getSceneId(), 1);
  EXPECT_EQ(CFightScene::instance(), nullptr) << "the battle left the stage";
}

TEST_F(Leaving, LevelUpBackFadesToTheDragonScreenOpenedFromADefeat) {
  battle->_levelUpBack();
  world.stepSeconds(0.25f);
  EXPECT_EQ(showing<CDragLevelup>(), nullptr) << "still fading";
  world.stepSeconds(0.1f);
  ASSERT_NE(showing<CDragLevelup>(), nullptr);
  EXPECT_EQ(showing<CDragLevelup>()->getCaller(), 0);
}

}  // namespace
