// Enemy AI plans: path legs and their limit, resuming from the nearest point,
// route stops, HP bands, HP plots, the flash exit, a change of plan in the
// middle of a script and a paused enemy.

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "tests/game/battle/level/EnemyFixture.h"

using engine::Vec2;

namespace {

class EnemyPlan : public EnemyBattle {
 protected:
  void picture(const std::string& file) {
    engine::Image image;
    image.width = image.height = 8;
    image.rgba.assign(8 * 8 * 4, 200);
    image.savePng(world.writeContent(file, ""));
  }
  static bool near(const Vec2& a, const Vec2& b, float d = 2.f) { return a.distance(b) <= d; }
};

TEST_F(EnemyPlan, ThePathIsFlownToAndFroUntilTheLegLimit) {
  writeTable("ai.xml", ai(1, "", "path(p,3,2)", 1.f) + ai(2, "", "path(p,3,0)", 1.f) + point("p", 1, 600, 400) +
                           point("p", 2, 600, 100));
  enter();
  engine::RefPtr<CFSEnemy> limited(spawn(Vec2(600.f, 400.f), "ai(1)"));
  engine::RefPtr<CFSEnemy> endless(spawn(Vec2(600.f, 400.f), "ai(2)"));
  // Three control points of a path of two: 3 / 3 x 3 s per leg.
  world.stepSeconds(1.5f);
  EXPECT_FALSE(near(limited->getPosition(), Vec2(600.f, 100.f)));
  world.stepSeconds(1.55f);
  EXPECT_TRUE(near(limited->getPosition(), Vec2(600.f, 100.f)));
  EXPECT_EQ(limited->getPathLegs(), 0);
  // Back after the 0.1 s pause and a second leg.
  world.stepSeconds(3.1f);
  EXPECT_TRUE(near(limited->getPosition(), Vec2(600.f, 400.f)));
  EXPECT_EQ(enemies(), 2u);
  world.stepSeconds(0.2f);
  // The second leg's end removes it, without explosion or score.
  EXPECT_EQ(enemies(), 1u);
  EXPECT_TRUE(limited->isDead());
  EXPECT_EQ(battle->getPendingScore(), 0);
  world.stepSeconds(6.f);
  EXPECT_EQ(enemies(), 1u);
  EXPECT_EQ(endless->getPathLegs(), 0);
}

TEST_F(EnemyPlan, ALegLastsItsControlPointsOverThePointsPlusOneOfTheDuration) {
  writeTable("ai.xml", ai(1, "", "path(p,5,0)", 1.f) + point("p", 1, 600, 400) + point("p", 2, 650, 300) +
                           point("p", 3, 600, 200) + point("p", 4, 650, 100));
  enter();
  CFSEnemy* enemy = spawn(Vec2(700.f, 400.f), "ai(1)");
  // Five control points (the start and 4 points): 5 / 5 x 5 s.
  world.stepSeconds(4.6f);
  EXPECT_FALSE(near(enemy->getPosition(), Vec2(650.f, 100.f)));
  world.stepSeconds(0.45f);
  EXPECT_TRUE(near(enemy->getPosition(), Vec2(650.f, 100.f)));
}

TEST_F(EnemyPlan, ThePathResumesFromTheNearestPointOrTheGivenOne) {
  writeTable("ai.xml", ai(1, "", "path(p,4,0)", 1.f) + point("p", 1, 600, 400) + point("p", 2, 600, 240) +
                           point("p", 3, 600, 80));
  enter();
  {
    CFSEnemy* enemy = spawn(Vec2(600.f, 400.f), "ai(1)");
    world.step(1);
    enemy->setPosition(Vec2(610.f, 250.f));
    // Forward from point 2 (the nearest): 3 control points, 3 / 4 x 4 s to point 3.
    seedNextDraw(0.6f, 1.f);
    enemy->_AIPointPath();
    world.stepSeconds(2.9f);
    EXPECT_FALSE(near(enemy->getPosition(), Vec2(600.f, 80.f)));
    world.stepSeconds(0.15f);
    EXPECT_TRUE(near(enemy->getPosition(), Vec2(600.f, 80.f)));
    enemy->removeFromParentAndCleanup(true);
  }
  {
    CFSEnemy* enemy = spawn(Vec2(600.f, 80.f), "ai(1)");
    world.step(1);
    // Resumed at the last point, it can only fly back: 4 control points, 4 s.
    enemy->setPosition(Vec2(600.f, 80.f));
    enemy->_AIPointResumeTo(3);
    world.stepSeconds(4.05f);
    EXPECT_TRUE(near(enemy->getPosition(), Vec2(600.f, 400.f)));
  }
}

TEST_F(EnemyPlan, ARoutePointStopsOncePerEntryAndMovesOn) {
  writeTable("ai.xml", ai(1, "", "path(p,8,0)", 1.f) + point("p", 1, 600, 400, 60.f, "stop(1,0.5)stopMove(1,3)") +
                           point("p", 2, 600, 240) + point("p", 3, 300, 240));
  enter();
  CFSEnemy* enemy = spawn(Vec2(600.f, 400.f), "ai(1)");
  world.step(1);
  ASSERT_TRUE(enemy->inRouteEffect());
  ASSERT_EQ(enemy->getAIPoints().size(), 1u);
  EXPECT_FLOAT_EQ(enemy->getAIPoints()[0].m_stopChance, 1.f);
  world.stepSeconds(0.45f);
  EXPECT_EQ(enemy->getPosition(), Vec2(600.f, 400.f));
  // After the stop it moves on to point 3, still inside the radius for a while: no second stop.
  world.stepSeconds(0.1f);
  EXPECT_FALSE(enemy->inRouteEffect());
  for (int i = 0; i < 20; ++i) {
    world.step(1);
    EXPECT_FALSE(enemy->inRouteEffect());
  }
  EXPECT_NE(enemy->getActionByTag(CFSEnemy::kRouteMoveTag), nullptr);
  EXPECT_LT(enemy->getPositionY(), 400.f);
  EXPECT_LT(enemy->getPositionX(), 600.f);
}

TEST_F(EnemyPlan, AnHPBandSwitchesThePlanAndTheChoiceSticks) {
  writeTable("ai.xml", ai(1, "", "", 1.f) + ai(2, "", "", 1.f));
  enter();
  for (const char* text : {"ai(1)hp_ai(0,0.5,2)", "ai(1)hp_ai(0.5,0,2)"}) {
    SCOPED_TRACE(text);
    CFSEnemy* enemy = spawn(Vec2(600.f, 240.f), text);
    world.step(1);
    EXPECT_EQ(enemy->getAIId(), 1u);
    enemy->toHP(-600);
    world.step(1);
    EXPECT_EQ(enemy->getAIId(), 2u);
    enemy->toHP(600);
    world.step(1);
    EXPECT_EQ(enemy->getAIId(), 2u);
    enemy->removeFromParentAndCleanup(true);
  }
  // Without "ai" and outside every band the enemy has no plan.
  CFSEnemy* planless = spawn(Vec2(600.f, 240.f), "hp_ai(0,0.5,2)");
  world.step(2);
  EXPECT_EQ(planless->getAIId(), 0u);
  EXPECT_EQ(planless->getTAI(), nullptr);
}

TEST_F(EnemyPlan, PlotsFireOnePerFrameAndOnceEach) {
  writeTable("ai.xml", ai(1, "", "", 1.f) + ai(2, "", "", 1.f));
  enter();
  CFSEnemy* enemy = spawn(Vec2(600.f, 240.f), "ai(1)", "plot_hp(1,0.8)plot_hp(2,0.5)plot_hp_ai(3,0.3,2)");
  world.step(1);
  enemy->toHP(-600);
  world.step(1);
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{1}));
  world.step(1);
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{1, 2}));
  world.step(3);
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{1, 2}));
  EXPECT_EQ(enemy->getAIId(), 1u);
  enemy->toHP(-200);
  world.step(2);
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{1, 2, 3}));
  EXPECT_EQ(enemy->getAIId(), 2u);
  // A later plan change reads no plot again.
  world.step(5);
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{1, 2, 3}));
}

TEST_F(EnemyPlan, ADeathPlotThatRefillsHoldsOneHitPointUntilTheRefill) {
  writeTable("ai.xml", ai(1, "", "", 1.f));
  enter();
  {
    CFSEnemy* enemy = spawn(Vec2(600.f, 240.f), "ai(1)", "plot_hp_max(3,0)");
    world.step(1);
    EXPECT_TRUE(enemy->toHP(-5000));
    EXPECT_EQ(enemy->getCurHP(), 1);
    EXPECT_FALSE(enemy->isDead());
    EXPECT_TRUE(enemy->isInvincible());
    world.stepSeconds(0.125f);
    EXPECT_EQ(enemy->getCurHP(), 1000);
    EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{3}));
    enemy->removeFromParentAndCleanup(true);
  }
  {
    // A plot that does not refill lets it die.
    engine::RefPtr<CFSEnemy> enemy(spawn(Vec2(600.f, 240.f), "ai(1)", "plot_hp(4,0)"));
    world.step(1);
    enemy->toHP(-5000);
    world.step(2);
    EXPECT_TRUE(enemy->isDead());
  }
}

TEST_F(EnemyPlan, TheFlashExitLeavesWithoutExplosionOrDrops) {
  picture("blink.png");
  writeTable("ai.xml", ai(1, "", "", 1.f));
  enter();
  engine::RefPtr<CFSEnemy> enemy(spawn(Vec2(600.f, 240.f), "ai(1)", "plot_flash(5,0.1)"));
  world.stepSeconds(0.2f);
  EXPECT_EQ(battle->m_plots, (std::vector<unsigned>{5}));
  world.stepSeconds(0.3f);
  EXPECT_TRUE(enemy->isNihility());
  EXPECT_EQ(enemies(), 1u);
  world.stepSeconds(0.25f);
  EXPECT_EQ(enemies(), 0u);
  EXPECT_EQ(battle->getPendingScore(), 0);
  EXPECT_TRUE(all<CFSObject>().empty());
}

TEST_F(EnemyPlan, APlanChangeStandsTheDiscardedStepsDown) {
  picture("blink.png");
  writeTable("ai.xml", ai(1, "effect(1,\"delayTime(0.5)bullet_common(1,0,0)\")", "", 0.05f) +
                           ai(2, "effect(1,\"lockFlash(1)delayTime(3)\")", "", 0.05f) + ai(3, "", "", 1.f));
  enter(StandInHero::make());
  battle->getHero()->unscheduleUpdate();
  battle->getHero()->setPosition(Vec2(200.f, 100.f));
  {
    CFSEnemy* enemy = spawn(Vec2(600.f, 240.f), "ai(1)", "plot_hp_ai(7,0.5,3)");
    world.stepSeconds(0.2f);
    ASSERT_TRUE(enemy->getCurLinked()->m_running);
    enemy->toHP(-600);
    world.step(1);
    EXPECT_EQ(enemy->getAIId(), 3u);
    // The old delay's end comes and goes: no bullet.
    world.stepSeconds(1.f);
    EXPECT_EQ(bullets(), 0u);
    enemy->removeFromParentAndCleanup(true);
  }
  {
    // In the middle of a lock flash: shown again and tangible.
    CFSEnemy* enemy = spawn(Vec2(600.f, 240.f), "ai(2)", "plot_hp_ai(7,0.5,3)");
    world.stepSeconds(0.15f);
    ASSERT_TRUE(enemy->isNihility());
    enemy->toHP(-600);
    world.step(1);
    EXPECT_EQ(enemy->getAIId(), 3u);
    EXPECT_FALSE(enemy->isNihility());
    EXPECT_TRUE(enemy->getSkeleton()->isVisible());
    world.stepSeconds(0.5f);
    EXPECT_FALSE(enemy->isNihility());
  }
}

TEST_F(EnemyPlan, APlanChangeDuringARouteStopResumesTheEnemy) {
  writeTable("ai.xml", ai(1, "", "path(p,8,0)", 1.f) + ai(2, "", "path(q,2,0)", 1.f) +
                           point("p", 1, 600, 400, 60.f, "stop(1,5)") + point("p", 2, 600, 240) +
                           point("q", 1, 600, 400) + point("q", 2, 300, 400));
  enter();
  CFSEnemy* enemy = spawn(Vec2(600.f, 400.f), "ai(1)", "plot_hp_ai(7,0.5,2)");
  world.step(1);
  ASSERT_TRUE(enemy->inRouteEffect());
  enemy->toHP(-600);
  world.step(1);
  EXPECT_EQ(enemy->getAIId(), 2u);
  EXPECT_FALSE(enemy->inRouteEffect());
  // The new path: a first half-leg from where it is to the same first point, then on.
  world.stepSeconds(1.6f);
  EXPECT_LT(enemy->getPositionX(), 590.f);
}

TEST_F(EnemyPlan, APausedEnemysTimersStandStill) {
  writeTable("ai.xml", ai(1, "effect(1,\"delayTime(0.2)\")", "path(p,2,0)", 0.3f) + point("p", 1, 600, 400) +
                           point("p", 2, 600, 100));
  enter();
  CFSEnemy* enemy = spawn(Vec2(600.f, 400.f), "ai(1)");
  world.step(1);
  enemy->pause();
  const Vec2 at = enemy->getPosition();
  world.stepSeconds(1.f);
  EXPECT_EQ(enemy->getPosition(), at);
  EXPECT_FALSE(enemy->getCurLinked()->m_running);
  enemy->resume();
  world.stepSeconds(0.35f);
  EXPECT_TRUE(enemy->getCurLinked()->m_running);
  EXPECT_NE(enemy->getPosition(), at);
}

}  // namespace
