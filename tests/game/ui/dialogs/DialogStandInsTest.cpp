// The battle's dialogs as it uses them: each keeps what the battle passes and
// calls back the battle's function for the player's choice.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/data/ItemTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CGamepauseUI.h"
#include "game/ui/dialogs/CNewbiLevelup.h"
#include "game/ui/dialogs/CResurrectionUI.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

class Dialogs : public ::testing::Test {
 protected:
  ~Dialogs() override { resetSingletons(); }

  // A callback that records its name when called.
  std::function<void()> record(const std::string& name) {
    return [this, name] { m_calls.push_back(name); };
  }

  testing_support::HeadlessWorld world;
  std::vector<std::string> m_calls;
};

TEST_F(Dialogs, TheResultsKeepTheirEightValuesAndCallBackOnLeaving) {
  CAccountsUI* results = CAccountsUI::create(80, 2, 1200, 3, 95, 1, 40, 3, record("back"));
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->getValues(), (CAccountsUI::Values{80, 2, 1200, 3, 95, 1, 40, 3}));
  EXPECT_TRUE(m_calls.empty());
  results->leave();
  EXPECT_EQ(m_calls, (std::vector<std::string>{"back"}));
}

TEST_F(Dialogs, ThePauseCallsTheCallbackOfEachWayOut) {
  CGamepauseUI* pause = CGamepauseUI::create(record("resume"), record("back"));
  ASSERT_NE(pause, nullptr);
  pause->backOut();
  pause->resumeGame();
  EXPECT_EQ(m_calls, (std::vector<std::string>{"back", "resume"}));
}

TEST_F(Dialogs, TheReviveKeepsItsArgumentsAndCallsEachChoice) {
  CResurrectionUI* revive = CResurrectionUI::create(record("revive"), record("give up"), record("level up"), 1, true);
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(revive->getKind(), 1);
  EXPECT_TRUE(revive->isFromBattle());
  revive->levelUp();
  revive->giveUp();
  revive->revive();
  EXPECT_EQ(m_calls, (std::vector<std::string>{"level up", "give up", "revive"}));
}

TEST_F(Dialogs, TheGuidedLevelUpShowsOnlyARecordOfTheTable) {
  world.writeContent("xml/newbie.xml", "<Levelup><TID>4</TID></Levelup>");
  CTNewbieManager::instance()->loadXml("xml/newbie.xml");
  EXPECT_EQ(CNewbiLevelup::create(5), nullptr);
  CNewbiLevelup* overlay = CNewbiLevelup::create(4);
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->getRecord(), nullptr);
  EXPECT_EQ(overlay->getRecord()->TID, 4u);
}

// One key pressed on a dialog on the stage.
struct KeyCase {
  const char* dialog;  // "pause", "revive" or "results"
  bool controller;
  int key;           // a keyboard or controller code
  const char* call;  // the callback run, or "" for none
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.dialog << (c.controller ? " button " : " key ") << c.key; }

class DialogKeys : public Dialogs, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, EachKeyClosesTheDialogAndCallsItsChoice) {
  const KeyCase& c = GetParam();
  const std::string kind = c.dialog;
  CStandInDialog* dialog = nullptr;
  if (kind == "pause") dialog = CGamepauseUI::create(record("resume"), record("back"));
  if (kind == "revive")
    dialog = CResurrectionUI::create(record("revive"), record("give up"), record("level up"), 1, true);
  if (kind == "results") dialog = CAccountsUI::create(50, 1, 300, 0, 40, 1, 12, 2, record("back"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->getLine().empty());
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(dialog);
  world.run(scene);
  if (c.controller) {
    world.controllerKeyDown(c.key);
    world.controllerKeyUp(c.key);
  } else {
    world.pressKey(engine::KeyCode(c.key));
  }
  const std::string call = c.call;
  if (call.empty()) {
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
  } else {
    EXPECT_EQ(m_calls, std::vector<std::string>{call});
    EXPECT_EQ(scene->getChildrenCount(), 0u);  // closed
  }
}

constexpr int kEnter = 35, kBack = 6, kL = 124, kConfirm = 1023, kPadBack = 1024, kLeft = 26;
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    ::testing::Values(KeyCase{"pause", false, kEnter, "resume"}, KeyCase{"pause", false, kBack, "back"},
                      KeyCase{"pause", true, kConfirm, "resume"}, KeyCase{"pause", false, kL, ""},
                      KeyCase{"revive", false, kEnter, "revive"}, KeyCase{"revive", false, kBack, "give up"},
                      KeyCase{"revive", false, kL, "level up"}, KeyCase{"revive", true, kPadBack, "give up"},
                      KeyCase{"results", false, kEnter, "back"}, KeyCase{"results", true, kConfirm, "back"},
                      KeyCase{"results", false, kLeft, ""}));

TEST_F(Dialogs, TheRevivePanelCountsTheReviveItemsAndTheResultsShowTheirFigures) {
  world.writeContent("xml/item.xml", "<item><TID>1</TID></item>");
  CTItemManager::instance()->loadXml("xml/item.xml");
  CUser::instance()->addItem(1, 2);
  CResurrectionUI* revive = CResurrectionUI::create({}, {}, {}, 1, true);
  ASSERT_NE(revive, nullptr);
  EXPECT_NE(revive->getLine().find("revive items: 2"), std::string::npos) << revive->getLine();
  CAccountsUI* results = CAccountsUI::create(66, 1, 1500, 0, 75, 1, 30, 2, {});
  ASSERT_NE(results, nullptr);
  EXPECT_NE(results->getLine().find("2 stars"), std::string::npos) << results->getLine();
  EXPECT_NE(results->getLine().find("Score 1500 "), std::string::npos) << results->getLine();
}

TEST_F(Dialogs, TheGuidedLevelUpClosesOnEnter) {
  world.writeContent("xml/newbie.xml", "<Levelup><TID>4</TID></Levelup>");
  CTNewbieManager::instance()->loadXml("xml/newbie.xml");
  CNewbiLevelup* overlay = CNewbiLevelup::create(4);
  ASSERT_NE(overlay, nullptr);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(overlay);
  world.run(scene);
  world.pressKey(engine::KeyCode::KEY_BACK);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
