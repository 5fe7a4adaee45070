// Stages played on to their results: a mortal dragon steered by the arrow
// keys wins a stage other than the first, and the treasure star is earned by
// flying through the level's coins and missed by keeping clear of them.

#include <gtest/gtest.h>

#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/GamelevelTable.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "tests/content/stages/StagePlay.h"
#include "tests/game/battle/level/CountedEnemies.h"
#include "tests/support/world/FindNode.h"

namespace {

using testing_support::findNode;

constexpr float kFrame = 0.025f;
constexpr int kFrames = int(300.f / kFrame);

// The results dialog's figures once its count-ups have had their time.
CAccountsUI::Values results(StagePlay& run) {
  run.world.stepSeconds(3.f);
  const CAccountsUI* dialog = findNode<CAccountsUI>(run.battle());
  EXPECT_NE(dialog, nullptr) << "no results after the win";
  return dialog ? dialog->getValues() : CAccountsUI::Values{};
}

// Stage 3 with the dragon a player has bought by then (level 8), mortal,
// aiming at the enemies: it takes hits and wins with the score and time
// stars, but flies past most of the treasure.
TEST(StageWin, TheEasternSeaIsWonByAStageThreeDragon) {
  StagePlay run("2", 8);
  ASSERT_NE(run.dragon(), nullptr);
  const int baseHP = run.dragon()->getBaseHP();
  run.play(kFrames);
  ASSERT_TRUE(run.battle()->isMissionComplete()) << "stopped at " << run.scriptStep() << "; enemies left:" << run.enemiesLeft();
  EXPECT_FALSE(run.battle()->isGameOver());
  EXPECT_GT(run.dragon()->getCurHP(), 0);
  EXPECT_LT(run.dragon()->getCurHP(), baseHP) << "the stage's fire never reached the dragon";
  // Two enemies in three or more fall, the boss among them.
  EXPECT_TRUE(counted_enemies::bossShotDown());
  const int made = int(counted_enemies::all().size()), kills = counted_enemies::kills();
  EXPECT_GE(made, 12);
  EXPECT_GE(kills * 3, made * 2) << kills << " of " << made;
  const CTGamelevelInfo* rating = ResultManager::instance()->getLevelInfo();
  ASSERT_NE(rating, nullptr);
  const CAccountsUI::Values shown = results(run);
  // The score is the kills' worth and the coins taken on top.
  EXPECT_EQ(shown[2], int(ResultManager::instance()->getScore()));
  EXPECT_GE(shown[2], counted_enemies::killedScore());
  EXPECT_GE(shown[2], rating->m_standardScore);
  EXPECT_EQ(shown[3], 1) << "score star";
  EXPECT_LE(shown[4], rating->m_standardTime);
  EXPECT_EQ(shown[5], 1) << "time star";
  EXPECT_LT(shown[0], rating->m_treasureRate);
  EXPECT_EQ(shown[1], 0) << "treasure star";
  EXPECT_EQ(shown[7], 2);
  EXPECT_EQ(shown[6], rating->m_SSLevelReward) << "two stars' reward";
}

struct TreasureCase {
  const char* name;
  StagePlay::Aim aim;
  bool star;
};
void PrintTo(const TreasureCase& c, std::ostream* out) { *out << c.name; }

class TreasureStar : public ::testing::TestWithParam<TreasureCase> {};

// Stage 2, the invincible dragon: into every coin the level places, or clear
// of them, aiming at the enemies otherwise.
TEST_P(TreasureStar, FollowsTheShareOfTheLevelsCoinsTaken) {
  StagePlay run("1", 2);
  ASSERT_NE(run.dragon(), nullptr);
  run.m_invincible = true;
  run.m_aim = GetParam().aim;
  run.play(kFrames);
  ASSERT_TRUE(run.battle()->isMissionComplete()) << "stopped at " << run.scriptStep();
  const CTGamelevelInfo* rating = ResultManager::instance()->getLevelInfo();
  ASSERT_NE(rating, nullptr);
  const int total = ResultManager::instance()->getTreasureTotal();
  const int taken = ResultManager::instance()->getTreasureCollected();
  // The level's coins only: those the kills leave never count.
  EXPECT_GE(total, 10);
  EXPECT_LE(taken, total);
  const CAccountsUI::Values shown = results(run);
  EXPECT_NEAR(shown[0], 100.0 * taken / total, 1.0);
  EXPECT_EQ(shown[1], GetParam().star ? 1 : 0);
  EXPECT_EQ(shown[7], shown[1] + shown[3] + shown[5]);
  if (GetParam().star) {
    EXPECT_EQ(taken, total) << "a coin of the level was missed";
  } else {
    EXPECT_LT(taken * 100, rating->m_treasureRate * total);
  }
}

INSTANTIATE_TEST_SUITE_P(Stage2, TreasureStar,
                         ::testing::Values(TreasureCase{"IntoTheCoins", StagePlay::Aim::Treasure, true},
                                           TreasureCase{"ClearOfTheCoins", StagePlay::Aim::ClearOfTreasure, false}),
                         [](const ::testing::TestParamInfo<TreasureCase>& info) { return info.param.name; });

}  // namespace
