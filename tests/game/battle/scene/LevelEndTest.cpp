// The end of a battle, headless: a death offers the revive (or leaves during
// the tutorial), the revive with and without the revive item, giving up;
// a victory shows the rating's results after 2.5 s and opens the next stage;
// the boss level's results; and the analytics and telemetry records of each.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/platform/Analytics.h"
#include "engine/platform/FileUtils.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/GameitemTable.h"
#include "game/data/GamelevelTable.h"
#include "game/data/InfoTable.h"
#include "game/data/ItemTable.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/game/battle/scene/StandInFlow.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace std::chrono_literals;

namespace {

std::string analytics() {
  auto text = engine::FileUtils::instance().getStringFromFile(engine::FileUtils::instance().getWritablePath() +
                                                              engine::Analytics::kFileName);
  // No file yet reads as no records, so recorded() answers false instead of failing on an empty
  // optional.
  return text ? *text : std::string();
}

// Whether one analytics line holds every one of the fields.
bool recorded(std::initializer_list<std::string> fields) {
  const std::string all = analytics();
  size_t start = 0;
  // The fields must stand together on one line; fields scattered over two records do not count as
  // a match.
  while (start < all.size()) {
    const size_t end = all.find('\n', start);
    // On a last line without a newline, end is npos and the length is far too large; substr cuts
    // it to what is left, so that line is still checked before the loop breaks.
    const std::string line = all.substr(start, end - start);
    bool every = true;
    for (const std::string& f : fields) every = every && line.find(f) != std::string::npos;
    if (every) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Four stages with rating records (stage 1: 50 % treasure, 60 s, 100 points,
// rewards 1, 2, 3, 4), the revive item 1 and its battle-item record 3, a
// telemetry server, a profile past the tutorial (status 8) on stage 1, and a
// battle whose own ends run.
class LevelEnd : public BattleFixture {
 protected:
  LevelEnd() {
    std::string levels;
    for (int tid = 1; tid <= 4; ++tid)
      levels += "<info><TID>" + std::to_string(tid) +
                "</TID><treasureRate>50</treasureRate><standardScore>100</standardScore><standardTime>60"
                "</standardTime><ALevelReward>1</ALevelReward><SLevelReward>2</SLevelReward><SSLevelReward>3"
                "</SSLevelReward><SSSLevelReward>4</SSSLevelReward></info>";
    world.writeContent("xml/gameLevelInfo.xml", levels);
    world.writeContent("xml/item.xml", "<item><TID>1</TID></item>");
    world.writeContent("xml/gameitem.xml",
                       "<gameitem><TID>3</TID><SID>revive_bean</SID><counts>6</counts></gameitem>");
    // The managers read the files just written, so the writing must come first.
    CTGamelevelInfoManager::instance()->loadXml("xml/gameLevelInfo.xml");
    CTItemManager::instance()->loadXml("xml/item.xml");
    CTGameitemInfoManager::instance()->loadXml("xml/gameitem.xml");
    server = std::make_unique<testing_support::LoopbackHttpServer>(
        [](const testing_support::LoopbackHttpServer::Request&) {
          return testing_support::LoopbackHttpServer::Reply{200, "ok"};
        });
    // Reports go to the loopback server, where sent() finds them; the server has to exist before
    // its address can be taken.
    CTInfo::instance()->m_serverAddress = server->url("/t");
    CUser* user = CUser::instance();
    user->m_stageCount = 4;
    user->setUInewbieStatus(8);
  }
  ~LevelEnd() override { server.reset(); }

  // The stage is an index from 0, while the records and the dialogs count from 1: stage 0 appears
  // as level_1. The script's 1000 s delay keeps the level from finishing by itself, so the battle
  // ends when the test decides. The boss mode and its script file have to be set up before this
  // call.
  void start(int stage = 0, int hp = 100) {
    writeLevel(stage, "delayTime(1000)end()", "");
    hero = FightHero::make(hp);
    battle = enter(hero, stage);
    battle->m_realEnds = true;
  }
  // The dragon dies and its death show (1 s) ends.
  void die(int hp = 0) {
    hero->setCurHP(hp);
    // A tenth of a second more than the death show, so the battle's reaction to its end has run
    // when this returns.
    world.stepSeconds(1.1f);
  }
  void win() {
    // Marks the script finished rather than waiting out its delay. One step lets the battle notice
    // the victory, and 2.6 s then carry it past the 2.5 s before the results.
    battle->getMainScript()->m_finished = true;
    world.step();
    world.stepSeconds(2.6f);
  }
  // Whether the telemetry server got the log line.
  bool sent(const std::string& line, std::chrono::milliseconds wait = 5s) {
    // The request arrives over a socket in real time, which stepping the world does not advance,
    // so the deadline uses the steady clock.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
      // A body matches when it starts with "5=" and ends with the line, whatever stands between.
      // Comparing the end keeps numbers exact: "=finish_1_3_20" does not match a body ending in
      // "_200".
      for (const auto& r : server->requests())
        if (r.body.size() >= line.size() && r.body.compare(r.body.size() - line.size(), line.size(), line) == 0 &&
            r.body.rfind("5=", 0) == 0)
          return true;
      // The deadline is tested after the scan, so the requests are looked at once even with a wait
      // of zero.
      if (std::chrono::steady_clock::now() >= deadline) return false;
      // The slice is short for a reason: a request that arrives between the scan and this count is
      // already included in it, so waiting for one more would run to the timeout. After at most 50
      // ms the whole list is scanned again.
      server->waitForRequests(server->requests().size() + 1, 50ms);
    }
  }

  StandInFlow flow;
  std::unique_ptr<testing_support::LoopbackHttpServer> server;
  FightHero* hero = nullptr;
  TestFightScene* battle = nullptr;
};

TEST_F(LevelEnd, ADeathPausesTheBattleAndOffersTheRevive) {
  start();
  die();
  // The revive dialog's callbacks are used by position throughout these tests: 0 revives, 1 gives
  // up, 2 goes to the level-up.
  ASSERT_EQ(flow.of("revive").size(), 1u);
  const StandInFlow::Dialog* dialog = flow.of("revive")[0];
  EXPECT_EQ(dialog->values, std::vector<int>{1});
  EXPECT_EQ(dialog->node->getParent(), battle->getFightUI());
  EXPECT_TRUE(battle->isPaused());
  EXPECT_TRUE(recorded({"\"failLevel\"", "\"level_1\""})) << analytics();
  // The level-up choice leads to the dragon screen.
  dialog->callbacks[2]();
  EXPECT_EQ(flow.dragonScreens, std::vector<int>{0});
}

TEST_F(LevelEnd, ReviveWithTheItemHealsTheDragonAndPlaysOn) {
  CUser::instance()->addItem(1, 2);
  start(0, 100);
  die(-40);  // an overkill
  ASSERT_EQ(flow.of("revive").size(), 1u);
  battle->m_reviveCode = 5;  // as the dialog writes it
  flow.of("revive")[0]->callbacks[0]();
  EXPECT_EQ(CUser::instance()->getItem(1)->getCount(), 1);
  // The revive restores full health rather than adding to what was left: from -40 the dragon
  // returns to 100, not to 60.
  EXPECT_EQ(hero->getCurHP(), 100);
  EXPECT_EQ(hero->m_revives, 1);
  EXPECT_FALSE(battle->isGameOver());
  EXPECT_FALSE(battle->isPaused());
  EXPECT_TRUE(flow.stageMaps.empty());
  // The price of 6 is the counts value of the revive_bean record the fixture wrote.
  EXPECT_TRUE(recorded({"\"use\"", "\"revive_bean\"", "\"price\":6"})) << analytics();
  EXPECT_TRUE(sent("=rivive_1"));
  // The battle runs again: objects drift, and a second death offers the revive again.
  FightObject* drifter = FightObject::make(FightObject::PLAIN);
  drifter->m_moveSpeed = 40.f;
  battle->addChild(drifter);
  world.step(10);
  // A battle still paused would not have moved the drifter, so reaching -10 after ten steps shows
  // that the revive resumed it.
  EXPECT_NEAR(drifter->getParent()->getPositionX(), -10.f, 1e-3);
  die();
  EXPECT_EQ(flow.of("revive").size(), 2u);
}

TEST_F(LevelEnd, ReviveWithoutTheItemLeavesForTheStageMapAndSendsNoRevive) {
  start();
  die();
  flow.of("revive")[0]->callbacks[0]();
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
  EXPECT_EQ(hero->m_revives, 0);
  EXPECT_TRUE(battle->isGameOver());
  // Proving that nothing was sent costs the full wait, hence 300 ms here instead of the default 5
  // s.
  EXPECT_FALSE(sent("=rivive_1", 300ms));
}

TEST_F(LevelEnd, ReviveWithoutTheDialogsReviveCodeLeavesAndKeepsTheItem) {
  CUser::instance()->addItem(1, 2);
  start();
  die();
  // Having the item is not enough: the code must also be the revive's 5. With 10 the same callback
  // leaves for the stage map, and both items stay in the profile.
  battle->m_reviveCode = 10;  // the level-up choice's code
  flow.of("revive")[0]->callbacks[0]();
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
  EXPECT_EQ(CUser::instance()->getItem(1)->getCount(), 2);
  EXPECT_EQ(hero->m_revives, 0);
}

TEST_F(LevelEnd, GivingUpLeavesForTheStageMap) {
  start();
  die();
  flow.of("revive")[0]->callbacks[1]();
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
}

TEST_F(LevelEnd, DyingDuringTheTutorialLeavesWithoutADialogButIsRecorded) {
  CUser::instance()->setUInewbieStatus(3);
  start();
  die();
  EXPECT_TRUE(flow.dialogs.empty());
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
  EXPECT_TRUE(recorded({"\"failLevel\"", "\"level_1\""})) << analytics();
}

TEST_F(LevelEnd, AReviveDialogThatCannotBeMadeLeavesForTheStageMap) {
  // The capture must be in place before die() brings the battle to log the message.
  testing_support::LogCapture log;
  // With no dialog there is nothing for the player to press, so the battle has to leave by itself.
  flow.failDialogs = true;
  start();
  die();
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
  EXPECT_TRUE(log.contains("revive dialog cannot be made"));
}

TEST_F(LevelEnd, ADragonCannotDieAfterItsVictory) {
  start();
  battle->getMainScript()->m_finished = true;
  // The victory must be taken in before the health drops, or this would be an ordinary death.
  world.step();
  hero->setCurHP(0);
  // Three seconds cover both the 1 s death show and the 2.5 s before the results, so a revive
  // dialog would have appeared by now if the death had counted.
  world.stepSeconds(3.f);
  EXPECT_FALSE(battle->isGameOver());
  EXPECT_EQ(battle->m_gameOvers, 0);
  EXPECT_TRUE(flow.of("revive").empty());
  EXPECT_EQ(flow.of("results").size(), 1u);
}

// A hit just before the victory leaves a short invincibility running; when it
// runs out the dragon must stay invincible behind the results.
TEST_F(LevelEnd, TheVictorysInvincibilityOutlastsAHitsTimer) {
  start();
  hero->timeInvincible(0.5f);
  battle->getMainScript()->m_finished = true;
  world.step();
  // Two seconds outlast the hit's 0.5 s timer but end before the results; the next second, with a
  // new 0.2 s timer, reaches behind them.
  world.stepSeconds(2.f);
  EXPECT_TRUE(hero->isInvincible());
  hero->timeInvincible(0.2f);  // a later hit's timer would run out too
  world.stepSeconds(1.f);
  EXPECT_TRUE(hero->isInvincible());
}

TEST_F(LevelEnd, AVictoryShowsTheRatingAfterTwoAndAHalfSeconds) {
  start();
  // Two of the three treasure coins taken, 150 points, within the time: three stars.
  for (int i = 0; i < 3; ++i) ResultManager::instance()->addTreasureTotal();
  for (int i = 0; i < 2; ++i) ResultManager::instance()->addTreasureCollected();
  battle->_goldBack(150);
  battle->getMainScript()->m_finished = true;
  world.step();
  // With the single step before it this stays just short of 2.5 s; the next 0.2 s cross it.
  world.stepSeconds(2.4f);
  EXPECT_TRUE(flow.of("results").empty());
  world.stepSeconds(0.2f);
  ASSERT_EQ(flow.of("results").size(), 1u);
  const StandInFlow::Dialog* results = flow.of("results")[0];
  // Three pairs of a value and its star, then the reward and the star total. Two of three coins
  // give 66 %, rounded down and above the 50 asked for; 150 points beat 100; the time is under 60
  // s. Three stars earn the SSS reward, 4.
  EXPECT_EQ(results->values, (std::vector<int>{66, 1, 150, 1, battle->getElapsedSeconds(), 1, 4, 3}));
  EXPECT_EQ(results->node->getParent(), battle->getFightUI());
  EXPECT_EQ(results->node->getLocalZOrder(), 10000);
  EXPECT_TRUE(recorded({"\"finishLevel\"", "\"level_1\""})) << analytics();
  // The bonus record carries the same reward of 4 that the results show.
  EXPECT_TRUE(recorded({"\"bonus\"", "\"coins\":4.0", "\"source\":2"})) << analytics();
  EXPECT_TRUE(sent("=finish_1_3_" + std::to_string(battle->getElapsedSeconds())));
  // The frontier stage is cleared: the next one is selected.
  CUser* user = CUser::instance();
  // These are indices: clearing stage 0 makes 0 the highest cleared stage and selects 1, the
  // second stage. The star total is stored under the cleared stage's index.
  EXPECT_EQ(user->m_highestStage, 0);
  EXPECT_EQ(user->getselectStageID(), 1);
  EXPECT_EQ(user->m_stageResults[0], 3);
  results->callbacks[0]();
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
}

TEST_F(LevelEnd, TheClockStopsWhenTheBattleIsDecidedAndRunsAgainAfterARevive) {
  CUser::instance()->addItem(1, 2);
  world.writePicture("ui/number_white.png", 192, 24);  // the clock runs with its label
  start();
  // The extra hundredth keeps rounding in the summed steps from leaving the clock just below 3.
  world.stepSeconds(3.01f);
  ASSERT_EQ(battle->getElapsedSeconds(), 3);
  // A death stops it through the death show and the revive dialog.
  die();
  // With die() about three seconds have passed since the hit, and none of them may show on the
  // clock.
  world.stepSeconds(2.f);
  EXPECT_EQ(battle->getElapsedSeconds(), 3);
  battle->m_reviveCode = 5;
  flow.of("revive")[0]->callbacks[0]();
  world.stepSeconds(2.f);
  const int atVictory = battle->getElapsedSeconds();
  // A lower bound is enough here: a value above 3 proves that the clock runs again, and the checks
  // below compare with this reading.
  EXPECT_GE(atVictory, 4);
  // A victory stops it: the results, the records and the rating agree.
  win();
  ASSERT_EQ(flow.of("results").size(), 1u);
  // win() steps more than 2.6 s after the reading, so a clock that kept running would be ahead by
  // now.
  EXPECT_EQ(battle->getElapsedSeconds(), atVictory);
  EXPECT_EQ(int(ResultManager::instance()->getTime()), atVictory);
  EXPECT_EQ(flow.of("results")[0]->values[4], atVictory);
  EXPECT_TRUE(sent("=finish_1_" + std::to_string(flow.of("results")[0]->values[7]) + "_" + std::to_string(atVictory)));
}

// Stage numbers are indices, and a highest of -1 means that no stage has been cleared.
struct ProgressCase {
  int highest, stage;
  int highestAfter, selectedAfter;
};

// GoogleTest finds this through the type's namespace and prints it for a failing case instead of
// the raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << "highest " << c.highest << " stage " << c.stage; }

class Progress : public LevelEnd, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(Progress, OnlyTheFrontierStageOpensTheNext) {
  const ProgressCase& c = GetParam();
  CUser::instance()->m_highestStage = c.highest;
  start(c.stage);
  win();
  ASSERT_EQ(flow.of("results").size(), 1u);
  EXPECT_EQ(CUser::instance()->m_highestStage, c.highestAfter);
  EXPECT_EQ(CUser::instance()->getselectStageID(), c.selectedAfter);
}

// Four stages: the last is index 3.
INSTANTIATE_TEST_SUITE_P(Cases, Progress,
                         ::testing::Values(ProgressCase{-1, 0, 0, 1}, ProgressCase{1, 2, 2, 3},
                                           ProgressCase{2, 3, 3, 3}, ProgressCase{3, 3, 3, 3},
                                           ProgressCase{2, 1, 2, 1}));

TEST_F(LevelEnd, AResultsDialogThatCannotBeMadeLeavesForTheStageMap) {
  // A victory has the same way out as a death: without a results dialog the battle goes straight
  // to the stage map.
  flow.failDialogs = true;
  start();
  win();
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
}

TEST_F(LevelEnd, TheBossLevelShowsFixedResultsThenTheBossScoreOnLeaving) {
  CUser::instance()->m_isBossMode = true;
  // The boss level's script gets the same long delay, so it too runs until win() ends it.
  world.writeContent("xml/copy/copy999.xml", "<BatchLinked>delayTime(1000)end()</BatchLinked>");
  start();
  world.stepSeconds(2.f);
  battle->_goldBack(70);
  world.step(20);
  win();
  ASSERT_EQ(flow.of("results").size(), 1u);
  const StandInFlow::Dialog* completed = flow.of("results")[0];
  const std::vector<int>& v = completed->values;
  EXPECT_EQ(v[0], 100);
  EXPECT_EQ(v[1], 3);
  EXPECT_EQ(v[2], int(ResultManager::instance()->getScore()));
  EXPECT_EQ(v[6], 20000);
  EXPECT_EQ(v[7], 3);
  // Set after the first results and before they are confirmed: the boss score is worked out from
  // the script's index at that confirmation, and index 5 gives 400.
  battle->getMainScript()->m_index = 5;
  completed->callbacks[0]();
  ASSERT_EQ(flow.of("results").size(), 2u);
  // The second results take the points from the battle's shown score and put the boss score of 400
  // where the first had the fixed 20000.
  EXPECT_EQ(flow.of("results")[1]->values,
            (std::vector<int>{100, 3, battle->getShownScore(), 3, battle->getElapsedSeconds(), 3, 400, 3}));
  EXPECT_TRUE(recorded({"\"finishLevel\"", "\"level_999\""})) << analytics();
  EXPECT_TRUE(sent("=finish_999_400_" + std::to_string(battle->getElapsedSeconds())));
  flow.of("results")[1]->callbacks[0]();
  // A single entry shows that confirming the first results opened no stage map; that waits for the
  // second.
  EXPECT_EQ(flow.stageMaps, std::vector<int>{1});
}

TEST_F(LevelEnd, GivingUpInTheBossLevelShowsTheBossResults) {
  CUser::instance()->m_isBossMode = true;
  world.writeContent("xml/copy/copy999.xml", "<BatchLinked>delayTime(1000)end()</BatchLinked>");
  start();
  die();
  // Giving up, which leaves at once in a normal level, first leads to the boss results here.
  flow.of("revive")[0]->callbacks[1]();
  ASSERT_EQ(flow.of("results").size(), 1u);
  EXPECT_EQ(flow.of("results")[0]->values[6], 0);  // the script's index is below 3
  EXPECT_TRUE(flow.stageMaps.empty());
}

struct BossIndexCase {
  int index, score;
};

class BossIndex : public LevelEnd, public ::testing::WithParamInterface<BossIndexCase> {};

TEST_P(BossIndex, TheScoreFollowsTheScriptsIndex) {
  CUser::instance()->m_isBossMode = true;
  world.writeContent("xml/copy/copy999.xml", "<BatchLinked>delayTime(1000)end()</BatchLinked>");
  start();
  battle->getMainScript()->m_index = GetParam().index;
  // Called directly, since the score depends on the script's index and needs neither a death nor a
  // victory.
  battle->_bossMenuBack();
  ASSERT_EQ(flow.of("results").size(), 1u);
  EXPECT_EQ(flow.of("results")[0]->values[6], GetParam().score);
}

// The score rises in steps: 0 at index 2, 150 at 3, 400 at 4 and 5, 800 at 6 and 7. The cases
// stand on both sides of each step.
INSTANTIATE_TEST_SUITE_P(Cases, BossIndex,
                         ::testing::Values(BossIndexCase{2, 0}, BossIndexCase{3, 150}, BossIndexCase{4, 400},
                                           BossIndexCase{5, 400}, BossIndexCase{6, 800}, BossIndexCase{7, 800}));

TEST_F(LevelEnd, TheBossResultsOnLeavingNeedTheBossMode) {
  start();
  // The same call that shows the boss results in the tests above does nothing in a normal level.
  battle->_bossMenuBack();
  EXPECT_TRUE(flow.dialogs.empty());
}

}  // namespace
