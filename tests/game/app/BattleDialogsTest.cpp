// The battle's pause, shop and revive dialogs together in a real battle of the
// content pack, played by injected keys: pause, buy in the shop, continue; die,
// revive, die again, and leave.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCodes.h"
#include "engine/text/LabelAtlas.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSHeroSteering.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/scene/ItemPanel.h"
#include "game/profile/Item.h"
#include "game/ui/dialogs/CGamepauseUI.h"
#include "game/ui/dialogs/CMall.h"
#include "game/ui/dialogs/CResurrectionUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/app/FrontEndFixture.h"

using engine::KeyCode;

namespace {

class BattleDialogs : public front_end_test::FrontEnd {
 protected:
  ~BattleDialogs() override { resetFightKinds(); }

  // The first level with the revive items and crystals given, entered and run for a moment.
  CFightScene* play(int reviveItems, unsigned crystals) {
    prepareLevelPlay(0);
    user()->saveMusicSet(true, true, false);  // no story dialogue holds the battle
    user()->setCrystal(crystals);
    if (reviveItems > 0) user()->addItem(1, reviveItems);
    user()->addItem(3, 1);  // the skill item: the item panel is built
    world.run(CFightScene::scene());
    world.step(10);
    return CFightScene::instance();
  }
  template <class T>
  T* dialogOf(engine::Node* parent) const {
    for (engine::Node* child : parent->getChildren())
      if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
  }
  // Kills the dragon and waits for the revive dialog.
  CResurrectionUI* die(CFightScene* battle) {
    CFSObject* hero = battle->getHero();
    hero->toHP(-hero->getCurHP());
    for (int frame = 0; frame < 400; ++frame) {
      world.step();
      if (auto* dialog = dialogOf<CResurrectionUI>(battle->getFightUI())) return dialog;
    }
    return nullptr;
  }
  int held(unsigned type) const { return user()->getItem(type) ? user()->getItem(type)->getCount() : 0; }
};

TEST_F(BattleDialogs, PauseBuyInTheShopAndContinueWithTheNewItemAndNoDrift) {
  CFightScene* battle = play(0, 10000);
  ASSERT_NE(battle, nullptr);
  auto* steering = dynamic_cast<CFSHeroSteering*>(battle->getHero());
  ASSERT_NE(steering, nullptr);
  // The right key held into the pause and let go while it is open.
  world.keyDown(KeyCode::KEY_RIGHT_ARROW);
  world.step();
  ASSERT_EQ(steering->getMoveX(), 1.f);
  world.pressKey(KeyCode::KEY_BACK);
  auto* pause = dynamic_cast<CGamepauseUI*>(battle->getFightUI()->getChildByName("pauseUI"));
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(battle->isPaused());
  world.keyUp(KeyCode::KEY_RIGHT_ARROW);
  // Down to the shop, open it and buy the second goods (the skill item, 2000).
  world.pressKey(KeyCode::KEY_DOWN_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  world.step();
  CMall* shop = dialogOf<CMall>(pause);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->isPopup());
  const int skillItems = held(3);  // the battle may have charged one into its skill button
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(user()->getCrystal(), 8000u);
  EXPECT_EQ(held(3), skillItems + 1);
  world.stepSeconds(1.f);
  EXPECT_TRUE(battle->isPaused()) << "the battle stays frozen under the shop";
  // Back closes the shop only; back again continues the battle.
  world.pressKey(KeyCode::KEY_BACK);
  world.step();
  EXPECT_EQ(dialogOf<CMall>(pause), nullptr);
  ASSERT_EQ(battle->getFightUI()->getChildByName("pauseUI"), pause);
  world.pressKey(KeyCode::KEY_BACK);
  world.step();
  EXPECT_EQ(battle->getFightUI()->getChildByName("pauseUI"), nullptr);
  EXPECT_FALSE(battle->isPaused());
  EXPECT_EQ(steering->getMoveX(), 0.f) << "the key let go during the pause still steers";
  _CItemPanel* panel = battle->getItemPanel();
  ASSERT_NE(panel, nullptr);
  auto* count = dynamic_cast<engine::LabelAtlas*>(panel->getChildByName("3_count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), std::to_string(skillItems + 1)) << "the item panel shows what the shop sold";
}

TEST_F(BattleDialogs, DieReviveWithTheOneItemDieAgainAndGiveUp) {
  CFightScene* battle = play(1, 0);
  ASSERT_NE(battle, nullptr);
  CResurrectionUI* revive = die(battle);
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(revive->getStep(), CResurrectionUI::kReviveStep);
  EXPECT_TRUE(battle->isPaused());
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(battle->m_reviveCode, 5);
  EXPECT_EQ(held(1), 0) << "one revive item used, once";
  EXPECT_FALSE(battle->isPaused());
  EXPECT_EQ(battle->getHero()->getCurHP(), battle->getHero()->getBaseHP());
  EXPECT_EQ(dialogOf<CResurrectionUI>(battle->getFightUI()), nullptr);
  world.step(10);
  // No revive item left: the second death offers the upgrade; back gives up to the stage map.
  revive = die(battle);
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(revive->getStep(), CResurrectionUI::kLevelUpStep);
  world.pressKey(KeyCode::KEY_BACK);
  world.stepSeconds(0.25f);
  EXPECT_EQ(showing<ui_StageSelect>(), nullptr) << "still fading";
  world.stepSeconds(0.1f);
  ASSERT_NE(showing<ui_StageSelect>(), nullptr);
  EXPECT_EQ(showing<ui_StageSelect>()->getSceneId(), 1);
}

TEST_F(BattleDialogs, TheLevelUpStepLeadsToTheDragonScreen) {
  CFightScene* battle = play(0, 0);
  ASSERT_NE(battle, nullptr);
  CResurrectionUI* revive = die(battle);
  ASSERT_NE(revive, nullptr);
  world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  EXPECT_EQ(battle->m_reviveCode, 10);
  world.stepSeconds(0.35f);
  ASSERT_NE(showing<CDragLevelup>(), nullptr);
  EXPECT_EQ(showing<CDragLevelup>()->getCaller(), 0);
}

}  // namespace
