// One timeline per skill class: what each cast spawns, where, in what order
// and inside which window of game time.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/LabelAtlas.h"
#include "game/battle/objects/Actor_Skill.h"
#include "game/battle/objects/Actor_dragon.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/skills/Skill11.h"
#include "game/battle/skills/Skill13.h"
#include "game/battle/skills/Skill8.h"
#include "game/data/InfoTable.h"
#include "tests/game/battle/skills/SkillFixture.h"

using engine::Vec2;

namespace {

// Measures the straight distance, not each axis by itself.
bool near(const Vec2& a, const Vec2& b, float tolerance = 0.5f) { return a.distance(b) <= tolerance; }

// The numbers the battle shows, as their labels read ("." and the digits).
std::vector<std::string> numbersShown(CFightScene* battle) {
  std::vector<std::string> out;
  // Only direct children of the battle are looked at, in the order the battle keeps them.
  for (engine::Node* child : battle->getChildren())
    if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) out.push_back(label->getString());
  return out;
}

}  // namespace

using LaserSkill = SkillTestOf<1>;

// Equipped id 1 casts Skill8. The game clock runs on through the whole test, and the differences
// passed to stepGame are written as the wanted time less the time already passed.
TEST_F(LaserSkill, TheFigureFiresTheLaserAndWallsRollInEveryHalfSecondUntilEightSeconds) {
  enterPlayerBattle();
  cast();
  auto* skill8 = dynamic_cast<Skill8*>(battle->getSkill());
  ASSERT_NE(skill8, nullptr);
  // The figure is not there from the start of the cast, so it is looked up only after this step.
  stepGame(0.55f);
  ASSERT_NE(skill8->getActor(), nullptr);
  EXPECT_EQ(skill8->getActor()->getPosition(), Vec2(50.f, 225.f));

  EXPECT_TRUE(Spawned::made(skillkind::kLaser).empty());
  stepGame(2.5f - 0.55f);
  EXPECT_TRUE(Spawned::made(skillkind::kQigong).empty());
  // The end of the figure's attack animation has brought the laser of bullet row 103.
  std::vector<Spawned*> lasers = Spawned::made(skillkind::kLaser);
  // An assertion that stops the test, since the lines below index the list.
  ASSERT_EQ(lasers.size(), 1u);
  EXPECT_EQ(lasers[0]->m_id, 103);
  EXPECT_EQ(lasers[0]->getPosition(), Vec2(280.f, 250.f));
  EXPECT_FLOAT_EQ(lasers[0]->getHurt(), skill8->param(0));
  // The skill keeps a pointer to the same object that the battle shows, not a second one.
  EXPECT_EQ(skill8->getLaser(), lasers[0]);
  stepGame(0.1f);
  ASSERT_EQ(Spawned::made(skillkind::kQigong).size(), 1u) << "the first wall near 2.55 s";
  EXPECT_EQ(Spawned::made(skillkind::kQigong)[0]->getPosition(), Vec2(820.f, 240.f));
  EXPECT_FLOAT_EQ(Spawned::made(skillkind::kQigong)[0]->getHurt(), skill8->param(1));
  stepGame(8.05f - 2.6f);
  const size_t walls = Spawned::made(skillkind::kQigong).size();
  // Walls come at about 2.55, 3.05 and so on to 7.55 s, which makes 11. The twelfth falls at 8.05
  // s, right on the edge of this step, so either count is right.
  EXPECT_GE(walls, 11u);
  EXPECT_LE(walls, 12u);

  // The flight back narrows the laser away.
  stepGame(0.1f);
  // The skill lets go of the laser as soon as the narrowing starts, while the object itself is
  // still in the scene.
  EXPECT_EQ(skill8->getLaser(), nullptr);
  EXPECT_EQ(Spawned::made(skillkind::kLaser).size(), 1u);
  EXPECT_FLOAT_EQ(lasers[0]->getScaleX(), 1.f);
  EXPECT_LT(lasers[0]->getScaleY(), 1.f) << "narrowing";
  stepGame(0.55f);
  // Another half second has passed with no new wall, so the rolling has stopped and not just
  // paused.
  EXPECT_EQ(Spawned::made(skillkind::kQigong).size(), walls);
  EXPECT_EQ(skill8->getLaser(), nullptr);
  // Reading the laser after its removal is possible because the fixture's list still holds a
  // reference.
  EXPECT_EQ(lasers[0]->getParent(), nullptr);
  stepGame(0.5f);
  EXPECT_FALSE(skill8->isRun());
}

using RainSkill = SkillTestOf<3>;

TEST_F(RainSkill, BallsRainAlongTheLanesInTheirFixedOrderEachWithItsBlastLater) {
  enterPlayerBattle();
  cast();
  auto* skill10 = dynamic_cast<Skill10*>(battle->getSkill());
  ASSERT_NE(skill10, nullptr);
  stepGame(0.55f);
  // This first ball is not part of the rain and takes index 0 in the list, which shifts the
  // indices below by one.
  ASSERT_EQ(Spawned::made(skillkind::kYuanQiDan).size(), 1u) << "the big ball over the figure";
  EXPECT_EQ(Spawned::made(skillkind::kYuanQiDan)[0]->getPosition(), Vec2(150.f, 380.f));
  EXPECT_NEAR(skill10->getActor()->getScale(), 0.85f, 1e-5f);

  stepGame(3.3f - 0.55f);
  // Up to 3.3 s the big ball is still the only one.
  EXPECT_EQ(Spawned::made(skillkind::kYuanQiDan).size(), 1u);
  stepGame(8.1f - 3.3f);
  std::vector<Spawned*> balls = Spawned::made(skillkind::kYuanQiDan);
  ASSERT_GE(balls.size(), 12u);
  // Lane numbers in the order the balls take them; after nine balls the order repeats.
  const int lanes[9] = {0, 2, 1, 2, 0, 1, 0, 1, 2};
  for (size_t i = 1; i < balls.size(); ++i) {
    SCOPED_TRACE(i);
    // Ball 1 is the first of the rain, hence i - 1: ball 10 gives 9 % 9 = 0 and is back in lane 0.
    // The entry point is compared because the balls have moved since.
    EXPECT_EQ(balls[i]->m_enteredAt, skill10->getLanes()[size_t(lanes[(i - 1) % 9])].m_start);
    EXPECT_FLOAT_EQ(balls[i]->getScaleX(), 10.f);
  }
  // Every ball but the newest has had its blast where its lane meets the ground.
  std::vector<Spawned*> blasts = Spawned::made(skillkind::kQigong);
  // Two fewer than the balls: the big one has no blast here, and the newest may still be falling.
  // Twelve balls need at least ten blasts.
  ASSERT_GE(blasts.size(), balls.size() - 2);
  // No shift by one here, as blast i belongs to ball i + 1.
  for (size_t i = 0; i < blasts.size(); ++i)
    EXPECT_EQ(blasts[i]->m_enteredAt, skill10->getLanes()[size_t(lanes[i % 9])].m_end) << i;
  EXPECT_FLOAT_EQ(blasts[0]->getHurt(), skill10->param(1));
}

using BlackDragonSkill = SkillTestOf<4>;

TEST_F(BlackDragonSkill, AStreamOfDragonsFromTheFigureWithoutDarkening) {
  enterPlayerBattle();
  cast();
  // The darkening layer would be a child of the battle under this name.
  EXPECT_EQ(battle->getChildByName(SkillCast::kBlackName), nullptr);
  stepGame(2.2f);
  EXPECT_TRUE(Spawned::made(skillkind::kSanDanBo).empty());
  stepGame(8.05f - 2.2f);
  std::vector<Spawned*> dragons = Spawned::made(skillkind::kSanDanBo);
  // The dragons come within the 5.85 s of the last step, so 70 to 78 of them means one about every
  // 0.075 to 0.084 s.
  EXPECT_GE(dragons.size(), 70u);
  EXPECT_LE(dragons.size(), 78u);
  for (Spawned* d : dragons) EXPECT_FLOAT_EQ(d->getHurt(), dynamic_cast<Skill13*>(battle->getSkill())->param(1));
  // With nothing on the screen, the dragons that have flown their course went
  // by (1080, 240) and on along the curve's last direction, straight up or down.
  int finished = 0;
  for (Spawned* d : dragons) {
    // A dragon still in the scene is in mid-flight and has no final position to check.
    if (d->getParent()) continue;
    ++finished;
    EXPECT_NEAR(d->getPositionX(), 1080.f, 0.01f);
    // At least 449.5 away from the height of 240, so above 689 or below -209, both well off a
    // screen 480 high.
    EXPECT_GE(std::fabs(d->getPositionY() - 240.f), 6.f * 75.f - 0.5f);
  }
  // Without this the loop would also pass if no dragon had finished.
  EXPECT_GT(finished, 30);
  stepGame(1.1f);
  EXPECT_FALSE(battle->getSkill()->isRun());
}

TEST_F(BlackDragonSkill, EachDragonAimsAtARandomTargetOnTheScreen) {
  enterPlayerBattle();
  // The only enemy in the battle, so the random choice can fall on nothing else.
  Target* target = Target::make(100000, Vec2(600.f, 300.f));
  battle->addChild(target);
  cast();
  stepGame(2.35f);
  std::vector<Spawned*> dragons = Spawned::made(skillkind::kSanDanBo);
  ASSERT_FALSE(dragons.empty());
  // This is the current position, not the recorded entry point, so the check has to come before
  // the first dragon moves off.
  EXPECT_EQ(dragons.front()->getPosition(), Vec2(180.f, 240.f));
  // A dragon passes its target and flies on vertically, so once its course
  // is over it stands level with the target.
  stepGame(3.f);
  // The x below is final only once the dragon has left the scene, so the test stops here if it has
  // not.
  ASSERT_EQ(dragons.front()->getParent(), nullptr);
  // The dragon aims at the target's centre, which need not be the same as its position.
  EXPECT_NEAR(dragons.front()->getPositionX(), target->getCenterPosition().x, 0.01f);
}

using SwordTrailSkill = SkillTestOf<5>;

TEST_F(SwordTrailSkill, PairsOfTrailsMirroredAboutTheFigureWhileTheRiderStays) {
  enterPlayerBattle();
  cast();
  stepGame(2.25f);
  EXPECT_TRUE(Spawned::made(skillkind::kSwordTrail).empty());
  // The player's rider stays visible although the cast is already well under way.
  EXPECT_TRUE(hero->getDragon()->getRider()->isVisible());
  stepGame(0.1f);
  std::vector<Spawned*> trails = Spawned::made(skillkind::kSwordTrail);
  ASSERT_GE(trails.size(), 2u);
  // The figure is the axis of the mirror, so its position is read in the same frame as the trails.
  const Vec2 figure =
      battle->getSkill() ? dynamic_cast<SkillCast*>(battle->getSkill())->getActor()->getPosition() : Vec2();
  for (size_t i = 0; i + 1 < trails.size(); i += 2) {
    const Vec2 a = trails[i]->getPosition(), b = trails[i + 1]->getPosition();
    EXPECT_NEAR(a.distance(figure), 100.f, 2.f);
    // The figure lies midway between the two: with it at x = 200, trails at 130 and 270 add up to
    // 400.
    EXPECT_NEAR(a.x + b.x, 2.f * figure.x, 2.f) << "mirrored left to right";
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_FLOAT_EQ(trails[i + 1]->m_launchAngle, 180.f - trails[i]->m_launchAngle);
  }
  // One pair every frame.
  const size_t before = Spawned::made(skillkind::kSwordTrail).size();
  // Counts frames, not game time, so four frames must add exactly four pairs.
  world.step(4);
  EXPECT_EQ(Spawned::made(skillkind::kSwordTrail).size(), before + 8);
  // The 2.45 s already passed are 2.25 + 0.1 and the four frames, 0.1 s at 40 frames a second.
  stepGame(13.2f - 2.45f);
  EXPECT_FALSE(battle->getSkill()->isRun());
}

using TornadoSkill = SkillTestOf<6>;

TEST_F(TornadoSkill, TheTornadoRisesSplitsAtFourSecondsAndTheSidesSweepOut) {
  enterPlayerBattle();
  cast();
  // The tornado is there as soon as the skill is cast, before the figure appears.
  std::vector<Spawned*> tornados = Spawned::made(skillkind::kTornado);
  ASSERT_EQ(tornados.size(), 1u);
  // It starts below the screen and has 470 to climb to the middle.
  EXPECT_EQ(tornados[0]->getPosition(), Vec2(400.f, -230.f));
  stepGame(0.6f);
  ASSERT_NE(dynamic_cast<SkillCast*>(battle->getSkill())->getActor(), nullptr);
  stepGame(3.35f);
  // At 3.95 s the tornado is still whole; the next step crosses the four second mark.
  EXPECT_EQ(Spawned::made(skillkind::kTornado).size(), 1u);
  stepGame(0.1f);
  // made() returns a new list on each call, so the old copy would not show the two side tornados.
  tornados = Spawned::made(skillkind::kTornado);
  ASSERT_EQ(tornados.size(), 3u);
  EXPECT_TRUE(near(tornados[0]->getPosition(), Vec2(400.f, 240.f)));
  stepGame(2.f);
  // Each side moves 250 away from the middle at x = 400, one to the left and one to the right.
  EXPECT_TRUE(near(tornados[1]->getPosition(), Vec2(150.f, 240.f), 2.f));
  EXPECT_TRUE(near(tornados[2]->getPosition(), Vec2(650.f, 240.f), 2.f));
  // Removed at 9 s (the main one) and 10 s (the sides); the cast ends at 10.1 s.
  stepGame(3.1f);
  EXPECT_EQ(tornados[0]->getParent(), nullptr);
  // At 9.15 s the sides must outlive the main tornado, which has just gone.
  EXPECT_NE(tornados[1]->getParent(), nullptr);
  stepGame(1.f);
  EXPECT_EQ(tornados[1]->getParent(), nullptr);
  EXPECT_FALSE(battle->getSkill()->isRun());
}

using ThunderSkill = SkillTestOf<2>;

TEST_F(ThunderSkill, BallsTakeTheirPlacesSpinSweepShrinkAndEndInOneBlast) {
  enterPlayerBattle();
  cast();
  auto* skill12 = dynamic_cast<Skill12*>(battle->getSkill());
  ASSERT_NE(skill12, nullptr);
  // The outer two lie 222.61 above and below the middle one's height of 240.
  const Vec2 starts[3] = {Vec2(-90.47f, 462.61f), Vec2(-100.f, 240.f), Vec2(-90.47f, 17.39f)};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(near(skill12->getBall(i)->getPosition(), starts[i], 0.05f)) << i;
  stepGame(3.05f);
  // This point is 100 to the right of (650, 240) and 173.21 below it, which is a distance of 200,
  // the same radius that is checked further down.
  EXPECT_TRUE(near(skill12->getBall(0)->getPosition(), Vec2(750.f, 66.79f), 1.f));
  // The beams are still missing here and are all there 0.1 s later, so they start between 3.05 and
  // 3.15 s.
  EXPECT_EQ(skill12->getBeam(0), nullptr);
  stepGame(0.1f);
  for (int i = 0; i < 3; ++i) EXPECT_NE(skill12->getBeam(i), nullptr) << i;

  // The centre sweeps left, turns at 150 and comes back; never turns on the right.
  stepGame(7.05f - 3.15f);
  EXPECT_NEAR(skill12->getCentre().x, 400.f, 12.f);
  EXPECT_FLOAT_EQ(skill12->getRadius(), 200.f);
  stepGame(4.f);
  // At 11.05 s the circle has shrunk to almost nothing, yet the blast must wait for the next step.
  EXPECT_NEAR(skill12->getRadius(), 0.f, 3.f);
  EXPECT_FALSE(skill12->isExploded());
  stepGame(0.1f);
  EXPECT_TRUE(skill12->isExploded());
  // The skill gives up its balls when they explode, so getBall returns null from here on.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(skill12->getBall(i), nullptr);
  std::vector<Spawned*> blasts = Spawned::made(skillkind::kThunderExplore);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_TRUE(near(blasts[0]->getPosition(), skill12->getCentre()));
  EXPECT_FLOAT_EQ(blasts[0]->getHurt(), skill12->param(2));
  stepGame(2.f);
  // Two more seconds bring no second blast: the explosion happens once per cast.
  EXPECT_EQ(Spawned::made(skillkind::kThunderExplore).size(), 1u);
  EXPECT_FALSE(skill12->isRun());
}

TEST_F(ThunderSkill, StrikesTurnBetweenTheBallsOnlyOnFramesThatStrike) {
  // The labels that numbersShown reads depend on this switch. It sits in the shared CTInfo, so it
  // is turned off again at the end of the test.
  CTInfo::instance()->m_isShowDamage = 1;
  enterPlayerBattle();
  cast();
  auto* skill12 = dynamic_cast<Skill12*>(battle->getSkill());
  stepGame(4.f);
  // The counter is shared by the class and starts at 0 because the fixture resets it.
  EXPECT_EQ(Skill12::strikingBall(), 0) << "no enemy: no strike, no turn";

  Target* tough = Target::make(1000000, Vec2(600.f, 300.f));
  battle->addChild(tough);
  // Long enough for one strike and too short for two, as the single entry in m_hpAnims shows.
  stepGame(0.21f);
  EXPECT_EQ(Skill12::strikingBall(), 1);
  ASSERT_EQ(tough->m_hpAnims.size(), 1u);
  // Damage arrives as a negative change, so "at least param(1)" reads as "at most its negative":
  // for 50, -50 and -60 both pass.
  EXPECT_LE(tough->m_hpAnims[0], -int(skill12->param(1)));
  // Slot 0 belongs to the ball that struck; the turn has already passed to ball 1.
  EXPECT_EQ(skill12->getTarget(0), int(tough->getObjectId()));
  EXPECT_TRUE(skill12->getBolt(0)->isVisible());
  const std::vector<std::string> shown = numbersShown(battle);
  ASSERT_EQ(shown.size(), 1u) << "the strike's damage";
  // A label shows a dot and the digits without the sign: a change of -250 reads ".250".
  EXPECT_EQ(shown[0], "." + std::to_string(-tough->m_hpAnims[0]));
  // The struck enemy is invincible for the table's time; then the next ball strikes.
  tough->delStatus(FS_INVINCIBLE);
  // The status was lifted by hand, so the same enemy can be struck again without waiting out its
  // time.
  stepGame(0.2f);
  EXPECT_EQ(Skill12::strikingBall(), 2);

  // A kill clears the ball's target and scores.
  Target* weak = Target::make(1, Vec2(500.f, 200.f));
  // Takes the tough enemy out of the choice, so that ball 2 strikes the weak one.
  tough->addStatus(FS_NIHILITY);
  battle->addChild(weak);
  // Pending and shown score are added up, so it does not matter how much of the score the display
  // has already counted.
  const int scoreBefore = battle->getPendingScore() + battle->getShownScore();
  stepGame(0.2f);
  // It was ball 2's turn, and -1 stands for no target.
  EXPECT_EQ(skill12->getTarget(2), -1);
  // 70 is the score that Target::make gives each enemy.
  EXPECT_EQ(battle->getPendingScore() + battle->getShownScore(), scoreBefore + 70);
  const std::vector<std::string> last = numbersShown(battle);
  // Searched for and not counted, because labels of earlier strikes may still be on the screen.
  EXPECT_NE(std::find(last.begin(), last.end(), ".70"), last.end()) << "the kill's score";
  CTInfo::instance()->m_isShowDamage = 0;
}
