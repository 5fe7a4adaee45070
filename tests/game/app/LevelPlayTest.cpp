// Choosing the level a launch plays by its command-line name.

#include <gtest/gtest.h>

#include "game/app/LevelPlay.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "tests/support/world/HeadlessWorld.h"

// Names match as exact text, not as numbers: "000" picks the guided first battle while "00" is
// refused, though both read as zero. "999" is the boss level and leaves the selected stage at 0.
TEST(LevelPlay, StageNamesChooseTheLevelFileAndTheProfile) {
  struct Case {
    const char* stage;
    bool known;
    int selected;
    bool boss;
    bool guided;
  } cases[] = {
      {"0", true, 0, false, false},   {"2", true, 2, false, false},    {"15", true, 15, false, false},
      {"999", true, 0, true, false},  {"000", true, 0, false, true},   {"16", false, 0, false, false},
      {"00", false, 0, false, false}, {"two", false, 0, false, false}, {"", false, 0, false, false},
  };
  testing_support::HeadlessWorld world;
  for (const Case& c : cases) {
    // Boss mode is preset below to the opposite of the expected value, so each call has to write
    // it. That includes refused names: "16" returns false yet still clears the mode.
    SCOPED_TRACE(c.stage);
    // Whatever the launch before left in the profile.
    CUser::instance()->m_isBossMode = !c.boss;
    EXPECT_EQ(prepareLevelPlay(std::string(c.stage)), c.known);
    CUser* user = CUser::instance();
    EXPECT_EQ(user->getselectStageID(), c.selected);
    EXPECT_EQ(user->m_isBossMode, c.boss);
    EXPECT_EQ(user->isLevelupAllEnd(), !c.guided);
    EXPECT_EQ(user->m_guidedBattleDone, !c.guided);
    EXPECT_NE(findFightKind("barrier_laserNet"), nullptr);
  }
  // The fight kinds and the profile outlive this test, so both are dropped for whichever test runs
  // next in the process.
  resetFightKinds();
  resetSingletons();
}
