// The stage rating: the three stars against the stage's targets, the reward
// each star count earns, the profile's best grade and the boss score table.

#include "game/battle/scene/ResultManager.h"

#include <gtest/gtest.h>

#include "game/data/GamelevelTable.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

// Stage 1 (selected stage 0): 70 % of the treasure, 90 s and 5000 points;
// rewards 10, 20, 30 and 50 crystals. Stage 2 has no record.
class Rating : public ::testing::Test {
 protected:
  // Record 1 serves selected stage 0, as the record's id is the selected stage plus one. The
  // record is written into the world before loadXml reads it.
  Rating() {
    world.writeContent("xml/gameLevelInfo.xml",
                       "<info><TID>1</TID><treasureRate>70</treasureRate><standardScore>5000</standardScore>"
                       "<standardTime>90</standardTime><ALevelReward>10</ALevelReward><SLevelReward>20</SLevelReward>"
                       "<SSLevelReward>30</SSLevelReward><SSSLevelReward>50</SSSLevelReward></info>");
    CTGamelevelInfoManager::instance()->loadXml("xml/gameLevelInfo.xml");
    CUser::instance()->setselectStageID(0);
  }
  // The record table, the profile and the rating are singletons, so without this reset one test's
  // grades would carry over into the next.
  ~Rating() override { resetSingletons(); }

  // Starts with stageInit, so a test can call it several times and each call begins from zero.
  // Treasure is counted one call at a time, as a battle would report it. The returned pointer is
  // the shared instance, so a later call changes what an earlier pointer shows.
  ResultManager* rate(int total, int collected, float time, float score) {
    ResultManager* rating = ResultManager::instance();
    rating->stageInit();
    for (int i = 0; i < total; ++i) rating->addTreasureTotal();
    for (int i = 0; i < collected; ++i) rating->addTreasureCollected();
    rating->setTime(time);
    rating->setScore(score);
    return rating;
  }

  // A member, so it exists before the constructor's body writes content into it and outlives the
  // reset in the destructor's body.
  testing_support::HeadlessWorld world;
};

struct RatingCase {
  const char* name;
  int total, collected;
  float time, score;
  // The expected outcome of the three tests, each worth one star.
  bool treasure, inTime, scored;
  int stars;
  float reward;
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class RatingCases : public Rating, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingCases, StarsAndReward) {
  const RatingCase& c = GetParam();
  ResultManager* rating = rate(c.total, c.collected, c.time, c.score);
  EXPECT_EQ(rating->getTreasureResult(), c.treasure);
  EXPECT_EQ(rating->getTimeResult(), c.inTime);
  EXPECT_EQ(rating->getScoreResult(), c.scored);
  // Computes the stars, and the reward and the profile's grade checked next follow from it.
  EXPECT_EQ(rating->computerResult(), c.stars);
  EXPECT_FLOAT_EQ(rating->getReward(), c.reward);
  EXPECT_EQ(CUser::instance()->m_stageResults[0], c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatingCases,
    ::testing::Values(RatingCase{"SevenOfTenTreasures", 10, 7, 200, 0, true, false, false, 1, 20},
                      RatingCase{"SixOfTenTreasures", 10, 6, 200, 0, false, false, false, 0, 10},
                      RatingCase{"ExactlyTheStandardTimeAndScore", 10, 0, 90, 5000, false, true, true, 2, 30},
                      RatingCase{"JustOverTheTimeJustUnderTheScore", 10, 0, 90.5f, 4999, false, false, false, 0, 10},
                      RatingCase{"MoreCollectedThanPlacedCountsAsAll", 4, 9, 10, 9000, true, true, true, 3, 50},
                      RatingCase{"NoTreasurePlacedKeepsTheRatioAtZero", 0, 0, 10, 0, false, true, false, 1, 20}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return std::string(info.param.name); });

TEST_F(Rating, TheRatioIsCappedAndKeptForTheResults) {
  ResultManager* rating = rate(4, 9, 0, 0);
  // Called for its effect: it works out the ratio that is read next. Here 9 of 4 would be 2.25 and
  // is capped at 1, and 0 of 0 below gives 0 instead of a division by zero.
  rating->getTreasureResult();
  EXPECT_FLOAT_EQ(rating->getTreasureRatio(), 1.f);
  rating = rate(0, 0, 0, 0);
  rating->getTreasureResult();
  EXPECT_FLOAT_EQ(rating->getTreasureRatio(), 0.f);
}

TEST_F(Rating, ATreasureRateOfZeroPassesWithoutTreasure) {
  // Changes the loaded record itself. A ratio of 0 then meets a rate of 0.
  CTGamelevelInfoManager::instance()->m_infoMap.find(1)->m_treasureRate = 0.f;
  EXPECT_TRUE(rate(0, 0, 0, 0)->getTreasureResult());
}

TEST_F(Rating, AReplayWithFewerStarsKeepsTheBestGradeButPaysForTheNewStars) {
  EXPECT_EQ(rate(10, 10, 10, 9000)->computerResult(), 3);
  EXPECT_EQ(CUser::instance()->m_stageResults[0], 3);
  // Same profile, second battle: no stars this time, so the reward drops to 10 while the stored
  // grade stays at 3.
  ResultManager* rating = rate(10, 0, 200, 0);
  EXPECT_EQ(rating->computerResult(), 0);
  EXPECT_FLOAT_EQ(rating->getReward(), 10.f);
  EXPECT_EQ(CUser::instance()->m_stageResults[0], 3);
}

TEST_F(Rating, AStageWithoutRecordFailsEveryTestAndEarnsNothing) {
  testing_support::LogCapture log;
  CUser::instance()->setselectStageID(1);
  // These figures would earn all three stars under the record of stage 1, so the failures come
  // from the missing record alone. The stage has to be selected before this call.
  ResultManager* rating = rate(10, 10, 0, 1e6f);
  EXPECT_TRUE(log.contains("stage 2 has no rating record"));
  EXPECT_EQ(rating->getLevelInfo(), nullptr);
  EXPECT_FALSE(rating->getTreasureResult());
  EXPECT_FALSE(rating->getTimeResult());
  EXPECT_FALSE(rating->getScoreResult());
  EXPECT_EQ(rating->computerResult(), 0);
  EXPECT_FLOAT_EQ(rating->getReward(), 0.f);
  EXPECT_EQ(CUser::instance()->m_stageResults[1], 0);  // played, no stars
}

TEST_F(Rating, StageInitClearsTheFiguresOfTheBattleBefore) {
  ResultManager* rating = rate(5, 3, 40, 700);
  // Gives the ratio a value of 3 / 5 first, so that its return to 0 below proves something.
  rating->computerResult();
  rating->stageInit();
  EXPECT_EQ(rating->getTreasureTotal(), 0);
  EXPECT_EQ(rating->getTreasureCollected(), 0);
  EXPECT_FLOAT_EQ(rating->getTime(), 0.f);
  EXPECT_FLOAT_EQ(rating->getScore(), 0.f);
  EXPECT_FLOAT_EQ(rating->getTreasureRatio(), 0.f);
}

// The table is static and needs no stage or profile. Valid indices run from 0 to 19, and an index
// outside them, negative ones included, scores 0.
TEST(BossScore, TheTableAndItsBounds) {
  EXPECT_EQ(ResultManager::getBossScore(0), 150);
  EXPECT_EQ(ResultManager::getBossScore(1), 400);
  EXPECT_EQ(ResultManager::getBossScore(19), 18700);
  EXPECT_EQ(ResultManager::getBossScore(20), 0);
  EXPECT_EQ(ResultManager::getBossScore(21), 0);
  EXPECT_EQ(ResultManager::getBossScore(-1), 0);
}

}  // namespace
