// What a battle records for analytics: the level it starts and where the
// dragon died.

#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

// Enters a battle, then searches the text of the analytics file for what the battle wrote: a level
// name in quotes, or a marker for the stage of a defeat. The helper reads the file anew at each
// call and turns a missing text into an empty string, so an absent record fails the search instead
// of ending the test early.
std::string analytics() {
  auto text = engine::FileUtils::instance().getStringFromFile(engine::FileUtils::instance().getWritablePath() +
                                                              engine::Analytics::kFileName);
  return text ? *text : std::string();
}

struct LevelCase {
  bool guideDone;
  bool bossMode;
  int stage;
  const char* level;  // the level started
  const char* path;   // the level file played
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.level; }

class LevelChoice : public BattleFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelChoice, PlaysAndRecordsTheLevelOfTheProfile) {
  const LevelCase& c = GetParam();
  world.writeContent(c.path, "<BatchLinked>delayTime(50)end()</BatchLinked>");
  CUser* user = CUser::instance();
  // The flag is only cleared here, so the rows with guideDone true rely on a fresh profile having
  // it set.
  if (!c.guideDone) user->m_oneEnterLevelup = false;
  user->m_isBossMode = c.bossMode;
  TestFightScene* battle = enter(nullptr, c.stage);
  ASSERT_NE(battle->getMainScript()->m_copy, nullptr);
  EXPECT_EQ(battle->getMainScript()->m_copy, CTCopyManager::instance()->findGameCopy(c.path));
  EXPECT_NE(analytics().find(std::string("\"") + c.level + "\""), std::string::npos) << analytics();
}

// The first two rows differ in guideDone alone, which shows that an unfinished guide outranks boss
// mode. In the third, stage 4 is recorded one-based as level_5 while its file keeps the zero-based
// 4.
INSTANTIATE_TEST_SUITE_P(Profiles, LevelChoice,
                         ::testing::Values(LevelCase{false, true, 4, "level_000", "xml/copy/copy000.xml"},
                                           LevelCase{true, true, 4, "level_999", "xml/copy/copy999.xml"},
                                           LevelCase{true, false, 4, "level_5", "xml/copy/copy4.xml"}));

TEST_F(BattleFixture, ADefeatRecordsWhereTheDragonDied) {
  writeLevel(1, "delayTime(100)end()", "");
  FightHero* hero = FightHero::make(10);
  enter(hero, 1);
  world.step();
  hero->setHP(0);
  world.step();
  EXPECT_NE(analytics().find("stage_2_0"), std::string::npos) << analytics();
}

}  // namespace
