// The whole road into a battle and back, headless on the built content pack
// and by injected keys only: the stage map, the item dialog (a purchase, then
// start), the loading screen, the first level won, the results counted and
// received, and the stage map again with the crystals added and the next
// stage open.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelAtlas.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/scene/PlotDialog.h"
#include "game/data/InfoTable.h"
#include "game/profile/Item.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/screens/LoadingUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/app/FrontEndFixture.h"

using engine::KeyCode;

namespace front_end_test {
namespace {

// The first node of type T in the subtree.
template <class T>
T* findIn(engine::Node* node) {
  if (!node) return nullptr;
  if (auto* found = dynamic_cast<T*>(node)) return found;
  for (engine::Node* child : node->getChildren())
    if (T* found = findIn<T>(child)) return found;
  return nullptr;
}

class BattleRoad : public FrontEnd {
 protected:
  BattleRoad() {
    prepareLevelPlay(0);
    user()->m_highestStage = -1;
    user()->setCrystal(10000);
  }
  ~BattleRoad() override {
    world.director()->end();
    resetFightKinds();
  }
  engine::Node* running() const { return world.director()->getRunningScene(); }
};

TEST_F(BattleRoad, FromTheStageMapIntoTheFirstLevelAndBackWithTheReward) {
  world.run(ui_StageSelect::scene(0));
  ASSERT_NE(showing<ui_StageSelect>(), nullptr);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  CItemSelectUI* dialog = findIn<CItemSelectUI>(running());
  ASSERT_NE(dialog, nullptr);
  const CItemSelectUI::Iteminfo row = dialog->getItems()[0];
  world.pressKey(KeyCode::KEY_DOWN_ARROW);  // the first row
  world.pressKey(KeyCode::KEY_KP_ENTER);    // bought
  const unsigned afterPurchase = 10000u - unsigned(row.price);
  EXPECT_EQ(user()->getCrystal(), afterPurchase);
  ASSERT_NE(user()->getItem(unsigned(row.type)), nullptr);
  world.pressKey(KeyCode::KEY_UP_ARROW);  // back on the start button
  world.pressKey(KeyCode::KEY_KP_ENTER);
  world.step();
  ASSERT_NE(showing<LoadingUI>(), nullptr);

  world.stepSeconds(CTInfo::instance()->m_loadingTime + 0.5f);
  CFightScene* battle = showing<CFightScene>();
  ASSERT_NE(battle, nullptr);
  world.stepSeconds(1.f);
  // The level opens with its story, which holds the battle; back skips it.
  ASSERT_NE(findIn<_CPlotDialog>(battle), nullptr);
  EXPECT_TRUE(battle->isPaused());
  world.pressKey(KeyCode::KEY_BACK);
  EXPECT_EQ(findIn<_CPlotDialog>(battle), nullptr);
  EXPECT_FALSE(battle->isPaused());
  battle->getMainScript()->m_finished = true;  // every wave of the level is through
  CAccountsUI* results = nullptr;
  for (int frame = 0; frame < 400 && !results; ++frame) {  // the level's end shows it within 10 s
    world.step();
    results = findIn<CAccountsUI>(running());
  }
  ASSERT_NE(results, nullptr);
  const int reward = results->getValues()[6];
  EXPECT_GT(reward, 0);
  world.stepSeconds(6.f);  // the whole count-up
  EXPECT_EQ(results->getRewardLabel()->getString(), std::to_string(reward));
  EXPECT_EQ(user()->getCrystal(), afterPurchase);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(user()->getCrystal(), afterPurchase + unsigned(reward));
  world.stepSeconds(0.4f);
  ui_StageSelect* map = showing<ui_StageSelect>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getSceneId(), 1);
  EXPECT_EQ(user()->m_highestStage, 0);
  EXPECT_EQ(user()->getselectStageID(), 1);  // the next stage is open and chosen
  // And the profile holds it all after a restart.
  world.run(engine::Scene::create());
  world.step();
  restartProfile();
  EXPECT_EQ(user()->getCrystal(), afterPurchase + unsigned(reward));
  EXPECT_EQ(user()->m_highestStage, 0);
}

}  // namespace
}  // namespace front_end_test
