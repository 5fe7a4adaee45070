// The skill a launch chooses: equipped from the profile, added when the
// profile lacks it, left alone when the choice names no skill of the table.

#include <gtest/gtest.h>

#include "game/app/SkillChoice.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

TEST(SkillChoice, EquipsTheChosenSkillAddingItWhenMissing) {
  testing_support::HeadlessWorld world(builtContentDir());
  loadContentPack();
  CUser* user = CUser::instance();
  ASSERT_EQ(user->findSkillWithTID(3), nullptr) << "a new profile has only its first skill";
  const unsigned before = user->getequipedskillId();

  applySkillChoice(-1, 0);
  EXPECT_EQ(user->getequipedskillId(), before) << "no choice keeps the profile's own";

  applySkillChoice(3, 0);
  ASSERT_NE(user->findSkillWithTID(3), nullptr);
  EXPECT_EQ(user->getequipedskillId(), 3u);

  // 0 names no profile skill: equipped as it is, so the default skill casts.
  applySkillChoice(0, 0);
  EXPECT_EQ(user->getequipedskillId(), 0u);
  EXPECT_EQ(user->findSkillWithTID(0), nullptr);

  testing_support::LogCapture log;
  applySkillChoice(42, 0);
  EXPECT_EQ(user->getequipedskillId(), 0u);
  EXPECT_EQ(user->findSkillWithTID(42), nullptr);
  EXPECT_EQ(log.count("skill: no skill 42 in the skill table"), 1u);
  resetSingletons();
}
