// Every packaged stage, the guided level and the boss level played to their
// victory by an invincible dragon that follows the nearest enemy's height,
// within the time their script takes and a margin for each wait on a fight;
// the guided level's guides are answered as they come.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/CopyTable.h"
#include "game/data/NewbieTable.h"
#include "game/profile/BattleGuide.h"
#include "game/profile/User.h"
#include "game/ui/dialogs/CResurrectionUI.h"
#include "tests/content/stages/StagePlay.h"
#include "tests/content/stages/StageUse.h"
#include "tests/support/world/FindNode.h"

namespace {

using testing_support::findNode;

constexpr float kFrame = 0.025f;
// Seconds allowed for shooting down the objects a "setEnd" waits on.
constexpr float kPerWave = 30.f, kPerBoss = 150.f;

class StageVictory : public ::testing::TestWithParam<StageName> {};

TEST_P(StageVictory, AnInvincibleDragonWinsWithinTheScriptsTime) {
  const std::string& name = GetParam().name;
  // The guided level is played with the new player's dragon; every other
  // with the levels a player has bought by then, up to the top row.
  const int number = name == "000" ? 0 : name == "999" ? 15 : std::atoi(name.c_str());
  StagePlay run(name, name == "000" ? 1 : std::min(25, 1 + number * 3 / 2));
  ASSERT_NE(run.battle(), nullptr);
  ASSERT_NE(run.dragon(), nullptr);
  ASSERT_NE(run.level(), nullptr) << GetParam().path;
  const float seconds = scriptSeconds(*run.level(), kPerWave, kPerBoss) + 20.f;
  run.m_invincible = true;
  const int frames = run.play(int(seconds / kFrame));
  EXPECT_TRUE(run.battle()->isMissionComplete())
      << "stage " << GetParam().name << " not won within " << seconds << " s: stopped at " << run.scriptStep()
      << "; enemies left:" << run.enemiesLeft();
  EXPECT_FALSE(run.battle()->isGameOver());
  RecordProperty("seconds", std::to_string(frames * kFrame));
  RecordProperty("score", std::to_string(run.battle()->getPendingScore() + run.battle()->getShownScore()));
  RecordProperty("treasure", std::to_string(ResultManager::instance()->getTreasureCollected()) + "/" +
                                 std::to_string(ResultManager::instance()->getTreasureTotal()));
  // The stage's rating asks for a time and a score this plain run reaches.
  if (name != "000" && name != "999") {
    EXPECT_TRUE(ResultManager::instance()->getTimeResult())
        << ResultManager::instance()->getTime() << " s against the rating's time";
    EXPECT_TRUE(ResultManager::instance()->getScoreResult())
        << ResultManager::instance()->getScore() << " points against the rating's score";
  }
  if (name != "000") return;
  // The guided level reports every trigger the tutorial's rows wait for.
  std::vector<const CTNewbieLevelup*> rows;
  CTNewbieManager::instance()->getAllLevelup(rows);
  ASSERT_FALSE(rows.empty());
  run.world.stepSeconds(5.f);  // the rows' own delays
  for (const CTNewbieLevelup* row : rows) {
    for (const SBattleGuide& guide : kBattleGuides)
      if (row->m_expsNeed.first == guide.trigger) {
        EXPECT_TRUE(CUser::instance()->*guide.flag) << guide.trigger;
      }
  }
}

// The last stage is too much for a new player's dragon: flown as the
// invincible one is, but mortal, it falls, and the battle stops at the revive offer.
TEST(StageDefeat, TheLastStageBeatsANewDragonAndOffersTheRevive) {
  StagePlay run("15", 1);
  ASSERT_NE(run.dragon(), nullptr);
  run.play(int(240.f / kFrame));
  ASSERT_TRUE(run.battle()->isGameOver()) << "stopped at " << run.scriptStep();
  EXPECT_FALSE(run.battle()->isMissionComplete());
  EXPECT_EQ(run.dragon()->getCurHP(), 0);
  run.world.stepSeconds(3.f);
  EXPECT_NE(findNode<CResurrectionUI>(run.battle()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageVictory, ::testing::ValuesIn(packagedStages()),
                         [](const ::testing::TestParamInfo<StageName>& info) { return "copy" + info.param.name; });

}  // namespace
