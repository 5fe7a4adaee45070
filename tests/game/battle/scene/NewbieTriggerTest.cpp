// Tutorial triggers in a battle: the list of unseen explanations, their delay
// and overlay, the profile flag after the last record of a name, and the
// count conditions.

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "game/app/FightGuideBattle.h"
#include "game/data/NewbieTable.h"
#include "game/ui/dialogs/CNewbiLevelup.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/game/battle/scene/StandInFlow.h"

namespace {

// Feeds tutorial records to a battle and watches which overlays appear, and when. A test first
// sets the profile's flags, loads the records and enters the battle, since the list of triggers is
// built from both on entry. It then reports a trigger by name or advances the batch, steps past
// the record's delay and reads the shown ids. The last test swaps the recorded overlay for the
// real guide to check pausing and closing.
std::string levelup(int tid, const std::string& need, float delay) {
  return "<Levelup><TID>" + std::to_string(tid) + "</TID><NeedToDelay>" + std::to_string(delay) +
         "</NeedToDelay><expsNeed>" + need + "</expsNeed></Levelup>";
}

class Triggers : public BattleFixture {
 protected:
  void start(const std::string& records) {
    // The records must be loaded before the battle is entered, because the entry trigger already
    // fires there.
    world.writeContent("xml/newbie.xml", records);
    CTNewbieManager::instance()->loadXml("xml/newbie.xml");
    writeLevel(0, "delayTime(1000)end()", "");
    battle = enter(FightHero::make(100));
  }
  // The first value of a recorded overlay is its record's TID, so the result lists the shown
  // records in the order they appeared.
  std::vector<int> overlays() const {
    std::vector<int> ids;
    for (const StandInFlow::Dialog* d : flow.of("newbie")) ids.push_back(d->values[0]);
    return ids;
  }

  StandInFlow flow;
  TestFightScene* battle = nullptr;
};

TEST_F(Triggers, OnlyUnseenKnownTriggersAreListedAndTheEntryOneFiresAfterItsDelay) {
  CUser* user = CUser::instance();
  user->m_oneEnterLevelup = false;
  user->m_oneAppearGold = true;  // seen
  user->m_oneAppearHolyWater = false;
  // Record 2 is dropped because its flag says seen, and record 3 because its name is unknown,
  // which leaves 1 and 4.
  start(levelup(1, "oneEnterLevelup()", 0.5f) + levelup(2, "oneAppearGold()", 0) + levelup(3, "somethingElse()", 0) +
        levelup(4, "oneAppearHolyWater()", 0));
  ASSERT_EQ(battle->getNewbieTriggers().size(), 2u);  // 1 (fired at the start) and 4
  EXPECT_TRUE(battle->getNewbieTriggers().front().m_fired);
  world.stepSeconds(0.4f);
  EXPECT_TRUE(overlays().empty());
  // 0.4 s fall short of the record's 0.5 s delay; 0.6 s in total pass it.
  world.stepSeconds(0.2f);
  EXPECT_EQ(overlays(), std::vector<int>{1});
  EXPECT_EQ(flow.of("newbie")[0]->node->getLocalZOrder(), 1000);
  EXPECT_TRUE(user->m_oneEnterLevelup);
  // "oneAppearHolyWater" is never reported: it stays listed.
  ASSERT_EQ(battle->getNewbieTriggers().size(), 1u);
  EXPECT_EQ(battle->getNewbieTriggers().front().m_record->TID, 4u);
}

TEST_F(Triggers, TwoRecordsOfANameBothFireAndTheFlagWaitsForTheLast) {
  CUser* user = CUser::instance();
  user->m_oneAppearEnemy = false;
  start(levelup(5, "oneAppearEnemy()", 0.1f) + levelup(6, "oneAppearEnemy()", 0.3f));
  // One report starts both records, each with its own delay. After 0.2 s only record 5 has
  // appeared and the flag must still be false; after 0.4 s record 6 has followed, and the flag is
  // set.
  battle->_enterNewbieLevelup("oneAppearEnemy");
  world.stepSeconds(0.2f);
  EXPECT_EQ(overlays(), std::vector<int>{5});
  EXPECT_FALSE(user->m_oneAppearEnemy);
  world.stepSeconds(0.2f);
  EXPECT_EQ(overlays(), (std::vector<int>{5, 6}));
  EXPECT_TRUE(user->m_oneAppearEnemy);
  EXPECT_TRUE(battle->getNewbieTriggers().empty());
}

TEST_F(Triggers, ManyBulletsNeedTheirCount) {
  CUser::instance()->m_oneAppearBulletMany = false;
  start(levelup(7, "oneAppearBulletMany(3)", 0));
  engine::RefPtr<FightEnemy> enemy(enemyIn(battle, 600, 240));  // only the bullets' creator
  for (int i = 0; i < 2; ++i) bulletIn(battle, enemy.get(), 500, 240, 1);
  battle->_enterNewbieLevelup("oneAppearBulletMany");
  world.step();
  EXPECT_TRUE(overlays().empty());
  // A report that falls short of the count is not used up: with two bullets of three the trigger
  // stays unfired, and the report after the third bullet fires it.
  EXPECT_FALSE(battle->getNewbieTriggers().front().m_fired);
  bulletIn(battle, enemy.get(), 500, 250, 1);
  battle->_enterNewbieLevelup("oneAppearBulletMany");
  world.step();
  EXPECT_EQ(overlays(), std::vector<int>{7});
}

TEST_F(Triggers, TheBatchTriggerWaitsForItsBatchIndex) {
  // The flag behind "oneAppearBatch" is m_battleGuideEnd, unlike the other triggers here, whose
  // flags carry the trigger's own name.
  CUser::instance()->m_battleGuideEnd = false;
  start(levelup(8, "oneAppearBatch(2)", 0));
  // A reference rather than a copy, so each call passes the index the script holds at that moment.
  // Starting from 0, the first call does not reach batch 2 and the second does.
  int& index = battle->getMainScript()->m_index;
  index = 0;
  battle->_nextBatch(index);
  world.step();
  EXPECT_TRUE(overlays().empty());
  battle->_nextBatch(index);
  world.step();
  EXPECT_EQ(overlays(), std::vector<int>{8});
  EXPECT_TRUE(CUser::instance()->m_battleGuideEnd);
}

// The flow of the game for the guide alone: the real guided level-up over the running battle.
class GuideFlow : public StandInFlow {
 public:
  engine::Node* createNewbieLevelupDialog(unsigned id) override {
    return CNewbiLevelup::create(id, &fightGuideBattle());
  }
};

// Has its own flow member because the one in Triggers replaces the guide with a recorded overlay.
class GuidedBattle : public BattleFixture {
 protected:
  GuideFlow flow;
};

TEST_F(GuidedBattle, TheGuidePausesTheBattleUntilItIsConfirmed) {
  CUser::instance()->m_oneAppearEnemy = false;
  world.writeContent("xml/newbie.xml", levelup(2, "oneAppearEnemy()", 0.1f));
  CTNewbieManager::instance()->loadXml("xml/newbie.xml");
  writeLevel(0, "delayTime(1000)end()", "");
  TestFightScene* battle = enter(FightHero::make(100));
  battle->_enterNewbieLevelup("oneAppearEnemy");
  world.stepSeconds(0.2f);
  CNewbiLevelup* guide = nullptr;
  // The real guide is not recorded by the flow, so it is looked up by type among the children of
  // the battle's interface.
  for (engine::Node* child : battle->getFightUI()->getChildren())
    if (auto* found = dynamic_cast<CNewbiLevelup*>(child)) guide = found;
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->getLocalZOrder(), CNewbiLevelup::kZOrder);
  EXPECT_TRUE(battle->isPaused());
  // Far longer than the record's delay, to show that the guide does not close by itself.
  world.stepSeconds(1.f);
  EXPECT_TRUE(battle->isPaused()) << "it waits for the player";
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step();
  EXPECT_FALSE(battle->isPaused());
  // Resuming is not enough: the guide must also be gone from the interface.
  for (engine::Node* child : battle->getFightUI()->getChildren())
    EXPECT_EQ(dynamic_cast<CNewbiLevelup*>(child), nullptr) << "closed";
}

}  // namespace
