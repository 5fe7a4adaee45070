// The battle's dialogs as it uses them: each keeps what the battle passes and
// calls back the battle's function for the player's choice.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/data/NewbieTable.h"
#include "game/data/Singleton.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CNewbiLevelup.h"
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
  const char* dialog;  // "results"
  bool controller;
  int key;             // a keyboard or controller code
  const char* call;    // the callback run, or "" for none
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.dialog << (c.controller ? " button " : " key ") << c.key;
}

class DialogKeys : public Dialogs, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, EachKeyClosesTheDialogAndCallsItsChoice) {
  const KeyCase& c = GetParam();
  const std::string kind = c.dialog;
  CStandInDialog* dialog = nullptr;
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

constexpr int kEnter = 35, kConfirm = 1023, kLeft = 26;
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    ::testing::Values(KeyCase{"results", false, kEnter, "back"}, KeyCase{"results", true, kConfirm, "back"},
                      KeyCase{"results", false, kLeft, ""}));

TEST_F(Dialogs, TheResultsShowTheirFigures) {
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
