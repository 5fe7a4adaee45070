// The battle's dialogs as it uses them: each keeps what the battle passes and
// calls back the battle's function for the player's choice.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/NewbieTable.h"
#include "game/data/Singleton.h"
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

}  // namespace
