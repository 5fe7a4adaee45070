/*
 * Runs particle systems in a headless world and checks their emission, movement, lifetime and
 * settings. Most tests start from one dictionary, change a few keys, add the system to a running
 * scene and step the clock. The expected numbers follow from the lifespan, the rate and the speed
 * in that dictionary. Particle positions are read relative to the emitter, which the radius and
 * position type tests rely on.
 */
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/drawing/DrawingWorld.h"

using namespace engine;
using drawing_test::DrawingWorld;

namespace {

// Ten particles living one second each, shot straight up at 100 points per second.
ValueMap fountain() {
  ValueMap d;
  d["maxParticles"] = Value(10);
  d["duration"] = Value(-1.0);
  d["particleLifespan"] = Value(1.0);
  d["angle"] = Value(90.0);
  d["speed"] = Value(100.0);
  d["startParticleSize"] = Value(8.0);
  d["finishParticleSize"] = Value(-1.0);
  d["startColorAlpha"] = Value(1.0);
  d["finishColorAlpha"] = Value(1.0);
  d["textureFileName"] = Value(std::string("spark.png"));
  return d;
}

class Particles : public DrawingWorld {
 protected:
  void SetUp() override {
    writePicture("fx/spark.png", 8, 8, 255, 255, 255);
    scene = Scene::create();
    world.run(scene);
  }
  ParticleSystem* add(const ValueMap& d) {
    // The second argument is the folder put before the texture name, so "spark.png" is looked up
    // as "fx/spark.png".
    ParticleSystem* p = ParticleSystem::createWithDictionary(d, "fx/");
    // ASSERT_NE cannot be used in a function that returns a value, so a null system is only
    // recorded here.
    EXPECT_NE(p, nullptr);
    scene->addChild(p);
    return p;
  }
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(Particles, EmissionFollowsTheRateAndNeverPassesTheMaximum) {
  ParticleSystem* p = add(fountain());
  EXPECT_EQ(p->getTexture(), TextureCache::instance().getTextureForKey("fx/spark.png"));
  EXPECT_FLOAT_EQ(p->getEmissionRate(), 10.f);  // maxParticles / lifespan
  world.stepSeconds(0.5f);
  // Ten per second for half a second gives five, with one either way for where the steps fall.
  EXPECT_NEAR(static_cast<double>(p->getParticleCount()), 5.0, 1.0);
  // These steps cover about three lifespans, so births and deaths overlap and the limit is tested
  // under steady replacement.
  for (int i = 0; i < 120; ++i) {
    world.step();
    ASSERT_LE(p->getParticleCount(), 10u);
  }
  EXPECT_GE(p->getParticleCount(), 9u);  // one dies as the next is due
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  // All particles share one draw, with four vertices for each.
  EXPECT_EQ(renderer.getDraws()[0].vertexCount, 4 * p->getParticleCount());
}

TEST_F(Particles, GravityModeMovesBySpeedAndGravity) {
  ValueMap d = fountain();
  d["gravityy"] = Value(-200.0);
  ParticleSystem* p = add(d);
  world.step();
  // The particle lives for 1 s and the second reading comes about half a second later, so index 0
  // should still be the same one.
  Vec2 first = p->getParticlePosition(0);
  world.stepSeconds(0.5f);
  Vec2 later = p->getParticlePosition(0);
  // v0 100 up, g 200 down: after 0.5 s it has risen by 100 * 0.5 - 200 * 0.25 / 2 = 25 (less per-frame integration).
  EXPECT_GT(later.y, first.y);
  // The first reading is taken one step in, when gravity may already have cost up to 200 * 0.025 =
  // 5 of the speed, or 2.5 points over half a second. The tolerance leaves room for that and for
  // the stepping.
  EXPECT_NEAR(later.y - first.y, 25.0, 6.0);
  EXPECT_NEAR(later.x, first.x, 1e-3);
}

TEST_F(Particles, RadiusModeCirclesTheEmitter) {
  ValueMap d = fountain();
  d["emitterType"] = Value(1);
  d["maxRadius"] = Value(50.0);
  d["minRadius"] = Value(-1.0);
  d["rotatePerSecond"] = Value(90.0);
  ParticleSystem* p = add(d);
  world.stepSeconds(0.3f);
  // The length of an emitter-relative position is the radius. It must stay at 50 while the
  // particles turn through up to 0.3 * 90 = 27 degrees.
  for (size_t i = 0; i < p->getParticleCount(); ++i) EXPECT_NEAR(p->getParticlePosition(i).length(), 50.0, 1e-3);
}

TEST_F(Particles, FreeParticlesStayBehindAMovingEmitterGroupedOnesFollowIt) {
  for (auto type : {ParticleSystem::PositionType::FREE, ParticleSystem::PositionType::GROUPED}) {
    ValueMap d = fountain();
    // With no speed of their own, the particles can shift only because the emitter moves.
    d["speed"] = Value(0.0);
    ParticleSystem* p = add(d);
    p->setPositionType(type);
    p->setPosition(100, 100);
    world.step();
    ASSERT_GT(p->getParticleCount(), 0u);
    Vec2 before = p->getParticlePosition(0);
    // No step runs between the two readings. The emitter goes 200 to the right, so a free particle
    // that stays put in the world reads 200 further left, while a grouped one keeps its relative
    // position.
    p->setPosition(300, 100);
    Vec2 after = p->getParticlePosition(0);
    float expectedShift = type == ParticleSystem::PositionType::FREE ? -200.f : 0.f;
    EXPECT_NEAR(after.x - before.x, expectedShift, 1e-3);
    p->removeFromParent();
  }
}

TEST_F(Particles, AFinishedSystemRemovesItselfOnlyWhenAskedTo) {
  ValueMap d = fountain();
  d["duration"] = Value(0.2);
  d["particleLifespan"] = Value(0.3);
  RefPtr<ParticleSystem> keep = add(d);
  // The scene drops this system when it finishes, and the reference lets the test still ask for
  // its parent.
  RefPtr<ParticleSystem> gone = add(d);
  gone->setAutoRemoveOnFinish(true);
  // At 0.25 s emission has passed its 0.2 s duration, but particles born late in it live 0.3 s and
  // are still there.
  world.stepSeconds(0.25f);
  EXPECT_FALSE(keep->isActive());
  EXPECT_GT(keep->getParticleCount(), 0u);
  // The time is now 0.75 s, past 0.2 + 0.3 = 0.5 s, when the last particle can have died.
  world.stepSeconds(0.5f);
  EXPECT_EQ(gone->getParent(), nullptr);
  EXPECT_EQ(keep->getParent(), scene);
  EXPECT_EQ(keep->getParticleCount(), 0u);
  keep->resetSystem();
  EXPECT_TRUE(keep->isActive());
  world.stepSeconds(0.1f);
  EXPECT_GT(keep->getParticleCount(), 0u);
}

TEST_F(Particles, StopLetsLivingParticlesFinishAndPauseFreezesEverything) {
  ParticleSystem* p = add(fountain());
  world.stepSeconds(0.5f);
  size_t count = p->getParticleCount();
  Vec2 at = p->getParticlePosition(0);
  p->pause();
  world.stepSeconds(0.5f);
  EXPECT_EQ(p->getParticleCount(), count);
  EXPECT_EQ(p->getParticlePosition(0), at);
  // Resuming has to come before the wait, because paused particles do not age and would never
  // finish.
  p->resume();
  p->stopSystem();
  // Slightly more than the 1 s lifespan, so even the youngest particle has died. The system stays
  // in the scene, as it was not asked to remove itself.
  world.stepSeconds(1.1f);
  EXPECT_EQ(p->getParticleCount(), 0u);
  EXPECT_EQ(p->getParent(), scene);
}

TEST_F(Particles, BlendAndTextureComeFromTheDefinitionWithSafeDefaults) {
  ValueMap d = fountain();
  d["blendFuncSource"] = Value(0x0302);
  d["blendFuncDestination"] = Value(0x0303);  // plain alpha: becomes the premultiplied form
  EXPECT_EQ(add(d)->getBlendFunc(), BlendFunc::alphaPremultiplied());
  // The same dictionary is changed step by step, so the source factor set above still applies
  // here, and the missing texture set below stays for the last cases.
  d["blendFuncDestination"] = Value(1);
  EXPECT_TRUE(add(d)->isBlendAdditive());
  d["textureFileName"] = Value(std::string("gone.png"));
  EXPECT_EQ(add(d)->getTexture(), TextureCache::instance().getPlaceholder());
  d["maxParticles"] = Value(0);
  // A maximum of zero gives no system at all, while one that is too large is cut down to the
  // limit.
  EXPECT_EQ(ParticleSystem::createWithDictionary(d, ""), nullptr);
  d["maxParticles"] = Value(1000000);
  EXPECT_EQ(ParticleSystem::createWithDictionary(d, "")->getTotalParticles(), ParticleSystem::kMaxParticles);
}

TEST_F(Particles, AParticleFileIsReadWithItsPictureBesideIt) {
  world.writeContent("fx/fountain.plist",
                     "<plist><dict><key>maxParticles</key><integer>4</integer>"
                     "<key>particleLifespan</key><real>2</real><key>duration</key><real>-1</real>"
                     "<key>sourcePositionx</key><real>30</real><key>sourcePositiony</key><real>40</real>"
                     "<key>textureFileName</key><string>spark.png</string></dict></plist>");
  ParticleSystem* p = ParticleSystem::create("fx/fountain.plist");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getTotalParticles(), 4);
  // The source position in the file moves the node itself.
  EXPECT_EQ(p->getPosition(), Vec2(30, 40));
  EXPECT_EQ(p->getTexture(), TextureCache::instance().getTextureForKey("fx/spark.png"));
  EXPECT_EQ(ParticleSystem::create("fx/none.plist"), nullptr);
  EXPECT_TRUE(logs.contains("particle file fx/none.plist is missing or malformed"));
}
