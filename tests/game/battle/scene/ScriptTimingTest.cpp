// The level script frame by frame: when entries are created, when batches and
// sets are done, waits and ramps, loops, and scripts that would never end.

#include <gtest/gtest.h>

#include "tests/support/battle/BattleFixture.h"
#include "tests/support/LogCapture.h"

namespace {

CFSObject* makeEnemy(int id) { return id > 0 ? FightEnemy::make(id, 100) : nullptr; }
CFSObject* makeBullet(int id) { return FightBullet::make(float(id), false); }

class ScriptTiming : public BattleFixture {
 protected:
  ScriptTiming() { registerFightKind("enemy", makeEnemy, FightKindForm::Id); }

  size_t enemies() const {
    CFightScene::ObjectList out;
    return battle->getAllEnemy(out);
  }
  // Steps frames until the count of enemies changes; the frames stepped.
  int framesUntilEnemies(size_t count, int limit) {
    for (int i = 1; i <= limit; ++i) {
      world.step();
      if (enemies() == count) return i;
    }
    return -1;
  }
  void removeAllEnemies() {
    CFightScene::ObjectList out;
    battle->getAllEnemy(out);
    for (CFSObject* enemy : out) enemy->removeFromParentAndCleanup(true);
  }

  TestFightScene* battle = nullptr;
};

const std::string kAt0 = "setTo(600,240)";

TEST_F(ScriptTiming, ASetCreatesItsEntriesThenEndsTwoFramesLaterAndTheNextNodeRunsAfterThat) {
  writeLevel(0, "set(1,2)set(3)end()",
             batchRecord(1, "a") + batchRecord(2, "b") + batchRecord(3, "c") + entryRecord("a", 1, "enemy(5)", 0, kAt0) +
                 entryRecord("a", 2, "enemy(5)", 0, kAt0) + entryRecord("b", 1, "enemy(5)", 0, kAt0) +
                 entryRecord("c", 1, "enemy(5)", 0, kAt0));
  battle = enter();
  ASSERT_EQ(framesUntilEnemies(3, 5), 1);  // every entry of both batches on the first frame
  world.step();                             // the batches see they are finished
  world.step();                             // the set sees its batches are done and moves on
  EXPECT_EQ(enemies(), 3u);
  world.step();                             // the next set runs
  EXPECT_EQ(enemies(), 4u);
  EXPECT_FALSE(battle->getMainScript()->m_finished);
  world.step(4);
  EXPECT_TRUE(battle->getMainScript()->m_finished);
}

TEST_F(ScriptTiming, EntriesComeInAsTheBatchClockPassesThemAtTheSpawnColumn) {
  // Batch speed 100: the clock gains 2.5 a frame, so 10 is reached on frame 4
  // and 9 is passed by 1 then.
  writeLevel(0, "set(1)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 10, "setPositionY(100)") +
                 entryRecord("a", 2, "enemy(5)", 9, "setPositionY(200)"));
  battle = enter();
  EXPECT_EQ(framesUntilEnemies(2, 10), 4);
  CFightScene::ObjectList out;
  battle->getAllEnemy(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FLOAT_EQ(out[0]->getPositionX(), 950.f);  // 150 beyond the right edge
  EXPECT_FLOAT_EQ(out[0]->getPositionY(), 100.f);
  EXPECT_FLOAT_EQ(out[1]->getPositionX(), 800.f + 150.f - 1.f);  // position 9, created with the clock at 10
  EXPECT_FLOAT_EQ(out[1]->getPositionY(), 200.f);
}

TEST_F(ScriptTiming, ASetEndHoldsTheScriptUntilEveryObjectOfItHasLeft) {
  writeLevel(0, "setEnd(1)set(2)end()",
             batchRecord(1, "a") + batchRecord(2, "b") + entryRecord("a", 1, "enemy(5)", 0, kAt0) +
                 entryRecord("a", 2, "enemy(5)", 0, kAt0) + entryRecord("b", 1, "enemy(5)", 0, kAt0));
  battle = enter();
  world.step(40);
  CFightScene::ObjectList out;
  ASSERT_EQ(battle->getAllEnemy(out), 2u);
  out[0]->removeFromParentAndCleanup(true);
  world.step(40);
  EXPECT_EQ(enemies(), 1u);  // one object of the batch is still in the battle
  removeAllEnemies();
  EXPECT_EQ(framesUntilEnemies(1, 10), 3);
}

TEST_F(ScriptTiming, ASetEndEntryThatBringsNothingInIsFinishedAndLogged) {
  // An unknown kind, a failed create, an entry without an entrance and a
  // bullet that an entrance moves but never adds.
  testing_support::LogCapture log;
  registerFightKind("bullet_common", makeBullet, FightKindForm::Bullet);
  writeLevel(0, "setEnd(1)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "nosuchkind(1)", 0, kAt0) +
                 entryRecord("a", 2, "enemy(0)", 0, kAt0) + entryRecord("a", 3, "enemy(5)", 0, "") +
                 entryRecord("a", 4, "bullet_common(1)", 0, "MoveTo(1,500,200)"));
  battle = enter();
  world.step(6);
  EXPECT_TRUE(battle->getMainScript()->m_finished);
  EXPECT_EQ(log.count("brought nothing into the battle"), 4u);
  EXPECT_EQ(log.count("no object kind \"nosuchkind\""), 1u);
}

TEST_F(ScriptTiming, ASetEndWaitsForABulletThatAPortalLetsInLater) {
  registerFightKind("bullet_common", makeBullet, FightKindForm::Bullet);
  writeLevel(0, "setEnd(1)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "bullet_common(1)", 0, "callTo(1,0.5,300,300)"));
  battle = enter();
  world.stepSeconds(0.5f);
  CFightScene::ObjectList bullets;
  ASSERT_EQ(battle->getAllBullet(bullets), 1u);  // in through the portal
  EXPECT_FALSE(battle->getMainScript()->m_finished);
  bullets[0]->removeFromParentAndCleanup(true);
  world.step(4);
  EXPECT_TRUE(battle->getMainScript()->m_finished);
}

struct TimedCase {
  const char* script;
  float heldFor;  // seconds before the set after the command starts
};

void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.script; }

class TimedNodes : public ScriptTiming, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedNodes, HoldTheScriptForTheirTime) {
  writeLevel(0, std::string(GetParam().script) + "set(1)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 0, kAt0));
  battle = enter();
  const int frames = framesUntilEnemies(1, 400);
  ASSERT_GT(frames, 0);
  // The command runs on frame 1 and the set one frame after it lets go.
  EXPECT_NEAR((frames - 2) * world.frameInterval(), GetParam().heldFor, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Commands, TimedNodes,
                         ::testing::Values(TimedCase{"delayTime(1.5)", 1.5f}, TimedCase{"speedEnd(2,100,3)", 7.f},
                                           TimedCase{"speed(2,100,3)", 0.f}, TimedCase{"plot(4)", 0.f},
                                           TimedCase{"sound(1)", 0.f}));

TEST_F(ScriptTiming, ARampStartedByTheScriptMovesInTheSameFrame) {
  writeLevel(0, "speed(2,100,3)delayTime(100)end()", "");
  battle = enter();
  world.step();
  EXPECT_GT(battle->getExtraSpeed(), 0.f);
}

TEST_F(ScriptTiming, APlotStepShowsItsPlot) {
  writeLevel(0, "plot(4)plot(9)end()", "");
  battle = enter();
  world.step(4);
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{4, 9}));
  EXPECT_TRUE(battle->getMainScript()->m_finished);
}

TEST_F(ScriptTiming, ATimeLinkedScriptRestartsItsSetEachTimeItHasPassedItsLastNode) {
  writeLevel(0, "timeLinked(\"set(1)\")delayTime(1000)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 0, kAt0));
  battle = enter();
  // Frame 1 starts the loop, which runs in the same frame: it creates, ends
  // its batch, ends its set and starts over, one enemy every three frames.
  std::vector<size_t> counts;
  for (int i = 0; i < 8; ++i) {
    world.step();
    counts.push_back(enemies());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 1, 2, 2, 2, 3, 3}));
}

TEST_F(ScriptTiming, ALoopStartedAgainByItsOwnRestartRunsOnce) {
  // The outer loop restarts every 0.5 s and meets its inner loop again.
  writeLevel(0, "timeLinked(\"timeLinked(\"set(1)\")delayTime(0.5)\")delayTime(1000)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 0, kAt0));
  battle = enter();
  world.step(60);
  EXPECT_EQ(enemies(), 20u);  // one every three frames, as a single loop makes them
}

TEST_F(ScriptTiming, WithoutBatchSpeedOnlyEntriesAtPositionZeroAreEverCreated) {
  writeLevel(0, "set(1)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 0, kAt0) +
                 entryRecord("a", 2, "enemy(5)", 0.5f, kAt0),
             0.f);
  battle = enter();
  world.step(200);
  EXPECT_EQ(enemies(), 1u);
  EXPECT_FALSE(battle->getMainScript()->m_finished);
}

TEST_F(ScriptTiming, AScriptWithoutEndNeverCompletesTheLevel) {
  writeLevel(0, "set(1)", batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 0, kAt0));
  battle = enter();
  world.stepSeconds(10.f);
  EXPECT_FALSE(battle->isMissionComplete());
}

TEST_F(ScriptTiming, ALevelWithoutScriptEndsAtOnce) {
  testing_support::LogCapture log;
  battle = enter(nullptr, 3);  // no copy3.xml in this world
  world.step();
  EXPECT_TRUE(battle->isMissionComplete());
  EXPECT_TRUE(log.contains("level xml/copy/copy3.xml has no script"));
  world.stepSeconds(2.6f);
  EXPECT_EQ(battle->m_completions, 1);
}

TEST_F(ScriptTiming, AnObjectLeavingFinishesItsEntryOnceAndForgetsItsPlace) {
  writeLevel(0, "setEnd(1)end()", batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 0, kAt0));
  battle = enter();
  world.step();
  CFightScene::ObjectList out;
  ASSERT_EQ(battle->getAllEnemy(out), 1u);
  _CCopyObject* entry = battle->getCopyObject(out[0]);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->m_created);
  EXPECT_FALSE(entry->m_finished);
  engine::RefPtr heldFirst(out[0]);
  out[0]->removeFromParentAndCleanup(true);
  EXPECT_TRUE(entry->m_finished);
  EXPECT_EQ(out[0]->m_copyIndex, -1);
  EXPECT_EQ(battle->getCopyObject(out[0]), nullptr);
}

}  // namespace
