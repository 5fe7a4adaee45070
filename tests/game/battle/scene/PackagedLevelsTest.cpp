// Levels of the content pack played headless: the first level from entry to
// victory by a dragon that fires a spread of bullets at the level's enemies
// entering by their moves, and the level that uses every script command.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/battle/BattleFixture.h"
#include "tests/support/ContentFolders.h"

namespace {

// The stream is not checked after opening: a missing file gives an empty string here and shows up
// later in the tests' own expectations.
std::string packagedLevel(const std::string& name) {
  std::ifstream in(testing_support::sourceContentDir() + "/xml/copy/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The id sets the first argument, so id 3 gives 60, while the second is 100 for every enemy.
// Eleven kills worth 1100 points in the first test agree with 100 a kill.
CFSObject* makeEnemy(int id) { return FightEnemy::make(20 * id, 100); }

CFSObject* makeBullet(int id) {
  FightBullet* bullet = FightBullet::make(float(id), false);
  bullet->m_moveSpeed = 600.f;
  bullet->m_moveDirX = -1.f;  // to the right
  return bullet;
}

// Fires three bullets, level with the three lanes of the level, every 0.1 s.
class Gunner : public FightHero {
 public:
  static Gunner* make() {
    auto* gunner = engine::create<Gunner>();
    gunner->setHP(100);
    gunner->setBox(30.f, 30.f);
    return gunner;
  }
  void onEnter() override {
    // The base class enters first, then the repeating timer is set up on the entered object.
    FightHero::onEnter();
    schedule([this](float) { fire(); }, "fire", 0.1f);
  }

 private:
  void fire() {
    CFightScene* battle = CFightScene::instance();
    // The timer can fire when there is no current battle, and that shot is then skipped.
    if (!battle) return;
    for (float y : {120.f, 240.f, 360.f}) {
      // The bullet is made from its kind's name, so "bullet_common" has to be registered before
      // the first shot; the test does so before it enters the battle.
      CFSObject* bullet = CFightScene::createToOne(this, "bullet_common(10)", false);
      bullet->setPosition(getCenterPosition().x + 20.f, y);
      battle->addChild(bullet);
    }
  }
};

class Copy0Run : public BattleFixture {
 protected:
  // The level is written while the fixture is built, so it is in place before a test body calls
  // enter.
  Copy0Run() { writeLevel(0, packagedLevel("copy0.xml")); }
};

class EveryCommandLevel : public BattleFixture {};

TEST_F(Copy0Run, TheDragonClearsTheLevelAndWins) {
  registerFightKind("enemy", makeEnemy, FightKindForm::Id);
  registerFightKind("bullet_common", makeBullet, FightKindForm::Bullet);
  TestFightScene* battle = enter(Gunner::make());
  int frames = 0;
  // The frame limit turns a level that never finishes into a failed assertion below instead of an
  // endless loop.
  while (!battle->isMissionComplete() && frames < 4000) {
    world.step();
    ++frames;
  }
  ASSERT_TRUE(battle->isMissionComplete());
  EXPECT_FALSE(battle->isGameOver());
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{1}));
  EXPECT_EQ(FightObject::s_kills, 11);
  EXPECT_EQ(battle->getPendingScore(), 1100);
  // Completion is counted some time after the mission is complete, hence the wait before expecting
  // exactly one.
  world.stepSeconds(2.6f);
  EXPECT_EQ(battle->m_completions, 1);
}

// With no kind registered the spawn commands have nothing to build, so the script must run to its
// end without enemies and without score.
TEST_F(Copy0Run, WithNoKindsBuiltTheLevelStillReachesItsEnd) {
  TestFightScene* battle = enter();
  world.stepSeconds(30.f);
  EXPECT_TRUE(battle->isMissionComplete());
  EXPECT_EQ(battle->getPendingScore(), 0);
}

TEST_F(EveryCommandLevel, PlaysEveryCommandToItsEnd) {
  const std::string level = packagedLevel("copy3.xml");
  // Guards the test's premise: if the packaged level lost a command, playing it would prove less.
  // The search is case-sensitive and includes the bracket, so "set(" is not found in "setEnd(",
  // nor "end(" in "speedEnd(".
  for (const char* command : {"set(", "setEnd(", "delayTime(", "speed(", "speedEnd(", "plot(", "sound(", "timeLinked(",
                              "end("})
    EXPECT_NE(level.find(command), std::string::npos) << command;
  writeLevel(3, level);
  TestFightScene* battle = enter(nullptr, 3);
  int frames = 0;
  while (!battle->isMissionComplete() && frames < 4000) {
    world.step();
    ++frames;
  }
  EXPECT_TRUE(battle->isMissionComplete());
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{2}));
}

}  // namespace
