// The default skill: the dash and whirl, the wheel's launch table across
// casts, its bounces off the screen edges and the mirrored sword trails.

#include <cmath>

#include "engine/input/KeyCodes.h"
#include "tests/game/battle/skills/SkillFixture.h"

using engine::Vec2;

namespace {

// No skill id is passed on, so the fixture's default of 7 is the one equipped. The fixture also
// resets the class's shared state, so the first launch of a test takes the first table entry.
class Skill7Test : public SkillTest {
 protected:
  // Null when the battle's skill is of another class; the tests use the result without a check.
  Skill7* skill7() const { return dynamic_cast<Skill7*>(battle->getSkill()); }
};

// Takes the shorter way round the circle: 359 and 1 differ by 358, which folds to 2.
float angleDistance(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.f);
  return d > 180.f ? 360.f - d : d;
}

}  // namespace

TEST_F(Skill7Test, TheWheelWaitsInTheMiddleThenLaunchesAlongTheTableEntryOfTheCast) {
  enterPlayerBattle();
  cast();
  std::vector<Spawned*> wheels = Spawned::made(skillkind::kWheel);
  ASSERT_EQ(wheels.size(), 1u);
  Spawned* wheel = wheels.front();
  EXPECT_EQ(wheel->getPosition(), Vec2(400.f, 240.f));
  EXPECT_FLOAT_EQ(wheel->getHurt(), skill7()->param(0));
  EXPECT_EQ(wheel->getCreatorID(), hero->getObjectId());

  // The dash ends at (520, 240), where the whirl starts.
  stepGame(0.5f);
  EXPECT_NEAR(hero->getPosition().distance(Vec2(520.f, 240.f)), 0.f, 12.f);
  stepGame(1.5f);
  EXPECT_NEAR(hero->getPosition().distance(Vec2(400.f, 240.f)), 120.f, 1.f) << "on the circle";
  EXPECT_EQ(wheel->getPosition(), Vec2(400.f, 240.f));

  // The steps add up to 3.55 s of game time, just past the launch.
  stepGame(1.55f);
  // The tolerance admits a launch up to two degrees off the table's entry.
  EXPECT_LT(angleDistance(angleOf(skill7()->getWheelVelocity()), 150.f), 2.01f);
  EXPECT_NEAR(skill7()->getWheelVelocity().length(), 1000.f, 0.5f);
  EXPECT_GT(hero->getPositionY(), 480.f) << "the dragon has jumped off the top";
  EXPECT_EQ(Skill7::launchIndex(), 1);
}

TEST_F(Skill7Test, EightLaunchesFollowTheTableAndTheNinthStartsAgain) {
  enterPlayerBattle();
  cast();
  // Eight entries, then the first once more to show the wrap.
  const float table[] = {150.f, 30.f, 300.f, 60.f, 210.f, 120.f, 240.f, 330.f, 150.f};
  for (float expected : table) {
    SCOPED_TRACE(expected);
    // Called directly, with no frames between, so each call takes exactly one entry.
    skill7()->_startFly();
    EXPECT_LT(angleDistance(angleOf(skill7()->getWheelVelocity()), expected), 2.01f);
  }
  EXPECT_EQ(Skill7::launchIndex(), 1);
}

TEST_F(Skill7Test, TheLaunchIndexCarriesFromOneCastToTheNext) {
  enterPlayerBattle();
  for (float expected : {150.f, 30.f}) {
    // Each pass starts from full energy, so the second cast does not hang on what the first one
    // left.
    fillEnergy();
    cast();
    stepGame(3.55f);
    EXPECT_LT(angleDistance(angleOf(skill7()->getWheelVelocity()), expected), 2.01f);
    stepGame(10.1f);
    ASSERT_FALSE(battle->getSkill()->isRun());
  }
  EXPECT_EQ(Spawned::made(skillkind::kWheel).size(), 2u);
}

TEST_F(Skill7Test, AWheelPastACornerBouncesOnBothAxesWithTwoShakes) {
  enterPlayerBattle();
  cast();
  stepGame(3.55f);
  CFSObject* wheel = skill7()->getWheel();
  ASSERT_NE(wheel, nullptr);
  const Vec2 before = skill7()->getWheelVelocity();
  // Past the left edge and the top at once, so one update has to handle both axes.
  wheel->setPosition(10.f, 470.f);
  // With zero time the wheel does not travel, which leaves the bounce as the only change.
  skill7()->updateWheel(0.f);
  // Reversed on x (then +10 on y), reversed on y (then +10 on x).
  EXPECT_FLOAT_EQ(skill7()->getWheelVelocity().x, -before.x + 10.f);
  // Launched near 150 degrees, the wheel has about (-866, 500): x becomes 866 + 10 = 876, and y
  // becomes -(500 + 10) = -510.
  EXPECT_FLOAT_EQ(skill7()->getWheelVelocity().y, -(before.y + 10.f));
  EXPECT_EQ(wheel->getPosition(), Vec2(81.f, 399.f));
}

TEST_F(Skill7Test, TrailsComeInMirroredPairsFromTheWheelBetweenTwoAndAHalfAndTwelveAndAHalfSeconds) {
  enterPlayerBattle();
  cast();
  stepGame(2.45f);
  EXPECT_TRUE(Spawned::made(skillkind::kSwordTrail).empty());
  stepGame(0.3f);
  std::vector<Spawned*> trails = Spawned::made(skillkind::kSwordTrail);
  ASSERT_GE(trails.size(), 2u);
  EXPECT_EQ(trails.size() % 2, 0u);
  // The two trails of a pair are made one after the other, so neighbours in the list are mirror
  // images: 30 goes with 150.
  for (size_t i = 0; i + 1 < trails.size(); i += 2) {
    EXPECT_FLOAT_EQ(trails[i + 1]->m_launchAngle, 180.f - trails[i]->m_launchAngle);
    EXPECT_FLOAT_EQ(trails[i]->m_launchSpeed, 1500.f);
    EXPECT_FLOAT_EQ(trails[i]->getHurt(), skill7()->param(1));
  }
  // One pair per frame at 40 frames a second.
  const size_t at = Spawned::made(skillkind::kSwordTrail).size();
  world.step(10);
  EXPECT_EQ(Spawned::made(skillkind::kSwordTrail).size(), at + 20);

  stepGame(9.6f);  // to 12.6 s
  const size_t after = Spawned::made(skillkind::kSwordTrail).size();
  world.step(10);
  EXPECT_EQ(Spawned::made(skillkind::kSwordTrail).size(), after);
}

TEST_F(Skill7Test, WithoutAWheelThereAreNoTrailsAndTheFlightStillEnds) {
  resetFightKinds();
  enterPlayerBattle();
  cast();
  stepGame(13.6f);
  EXPECT_TRUE(Spawned::s_made.empty());
  EXPECT_FALSE(battle->getSkill()->isRun());
}
