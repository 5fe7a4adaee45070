// Armatures in a running scene: movements, their events, loading and drawing.

#include "engine/skeleton/Armature.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Scheduler.h"
#include "tests/engine/skeleton/WorldFixture.h"
#include "tests/support/LogCapture.h"

using engine::Armature;
using engine::ArmatureDataManager;
using engine::MovementEventType;

namespace {

const char* kTurret = "skeleton/emitter/paoAnimation.ExportJson";
const char* kBullet = "skeleton/bullet/fireball.ExportJson";

std::string typeName(MovementEventType t) {
  switch (t) {
    case MovementEventType::START: return "start";
    case MovementEventType::COMPLETE: return "complete";
    case MovementEventType::LOOP_COMPLETE: return "loop";
  }
  return "?";
}

class ArmatureTest : public skeleton_test::WorldTest {
 protected:
  Armature* make(const char* file, const char* name) {
    EXPECT_TRUE(manager->addArmatureFileInfo(file));
    Armature* a = Armature::create(name);
    EXPECT_TRUE(a);
    if (!a) return nullptr;
    scene->addChild(a);
    a->getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType t, const std::string& id) {
      reports.push_back(typeName(t) + " " + id + " @" + std::to_string(frame));
    });
    a->getAnimation()->setFrameEventCallFunc([this](engine::ArmatureBone* bone, const std::string& e, int origin, int) {
      reports.push_back("frame " + bone->getName() + " " + e + " " + std::to_string(origin) + " @" +
                        std::to_string(frame));
    });
    return a;
  }
  // Frames of 0.025 s: one and a half movement frames each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      world.step();
    }
  }

  // Steps frames while the worker reads, until the condition holds (or ten seconds pass).
  bool stepUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      world.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  ArmatureDataManager* manager = ArmatureDataManager::instance();
  std::vector<std::string> reports;
  int frame = 0;
};

using Reports = std::vector<std::string>;

}  // namespace

TEST_F(ArmatureTest, AMovementReportsStartFrameEventAndCompleteAtTheirFrames) {
  Armature* turret = make(kTurret, "paoAnimation");
  ASSERT_TRUE(turret->getAnimation()->play("attack"));
  EXPECT_EQ(turret->getAnimation()->getCurrentMovementID(), "attack");
  steps(2);  // frame 3
  EXPECT_EQ(reports, (Reports{"start attack @1"}));
  EXPECT_EQ(turret->getBone("fire")->getDisplayIndex(), -1);
  steps(1);  // frame 4.5 passes the key at 4
  EXPECT_EQ(reports.back(), "frame fire attack 4 @3");
  EXPECT_EQ(turret->getBone("fire")->getDisplayIndex(), 0);
  steps(10);  // frame 19.5
  EXPECT_EQ(reports.size(), 2u);
  steps(1);  // frame 21: the end of 20 frames
  EXPECT_EQ(reports.back(), "complete attack @14");
  EXPECT_FALSE(turret->getAnimation()->isPlaying());
  steps(5);
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(ArmatureTest, BonesFollowTheirKeysBetweenFrames) {
  Armature* turret = make(kTurret, "paoAnimation");
  turret->getAnimation()->play("attack");
  steps(1);  // frame 1.5 of the recoil from 0 to -6 over 5 frames
  EXPECT_NEAR(turret->getBone("pao")->getArmatureTransform().tx, -1.8f, 1e-4);
  // The flash rides on the barrel: 52 along it.
  EXPECT_NEAR(turret->getBone("fire")->getArmatureTransform().tx, 50.2f, 1e-4);
  steps(12);  // frame 19.5: back towards 0 from frame 5
  EXPECT_NEAR(turret->getBone("pao")->getArmatureTransform().tx, -6.f + 6.f * 14.5f / 15.f, 1e-3);
}

TEST_F(ArmatureTest, LoopingMovementsReportEachLoopAndTheirKeysAgain) {
  Armature* bullet = make(kBullet, "fireball");
  bullet->getAnimation()->play("attack01");  // 30 frames, looping, keys at 0 and 15
  steps(20);  // 30 frames
  EXPECT_EQ(reports, (Reports{"start attack01 @1", "frame wave atk0 0 @1", "frame wave atk0 15 @10",
                              "frame wave atk0 0 @20", "loop attack01 @20"}));
}

TEST_F(ArmatureTest, ACallbackMayPlayAgainAndStopEndsTheMovement) {
  Armature* turret = make(kTurret, "paoAnimation");
  int completes = 0;
  turret->getAnimation()->setMovementEventCallFunc([&](Armature* a, MovementEventType t, const std::string&) {
    if (t != MovementEventType::COMPLETE) return;
    ++completes;
    a->getAnimation()->stop();
    a->getAnimation()->play("attack");  // as the turret does after each shot
  });
  turret->getAnimation()->play("attack");
  steps(28);  // two shots of 14 frames
  EXPECT_EQ(completes, 2);
  turret->getAnimation()->stop();
  EXPECT_EQ(turret->getAnimation()->getCurrentMovementID(), "");
  steps(30);
  EXPECT_EQ(completes, 2);
}

TEST_F(ArmatureTest, UnknownNamesAreRefusedWithALogLine) {
  testing_support::LogCapture log;
  EXPECT_EQ(Armature::create("paoAnimation"), nullptr);  // no file loaded yet
  ASSERT_TRUE(manager->addArmatureFileInfo(kTurret));
  Armature* turret = Armature::create("paoAnimation");
  ASSERT_TRUE(turret);
  EXPECT_FALSE(turret->getAnimation()->play("dance"));
  EXPECT_FALSE(turret->getAnimation()->playWithIndex(3));
  EXPECT_EQ(turret->getBone("wing"), nullptr);
  EXPECT_FALSE(manager->addArmatureFileInfo("skeleton/none.ExportJson"));
  EXPECT_TRUE(log.contains("paoAnimation"));
  EXPECT_TRUE(log.contains("dance"));
  EXPECT_TRUE(log.contains("skeleton/none.ExportJson"));
}

TEST_F(ArmatureTest, AnArmatureStopsWithItsNode) {
  Armature* turret = make(kTurret, "paoAnimation");
  turret->getAnimation()->play("attack");
  steps(1);
  turret->pause();
  steps(20);
  EXPECT_EQ(turret->getAnimation()->getCurrentFrameIndex(), 1);
  turret->resume();
  steps(1);
  EXPECT_EQ(turret->getAnimation()->getCurrentFrameIndex(), 3);
}

TEST_F(ArmatureTest, AnArmatureRunsOnTheSchedulerItIsGiven) {
  // A clock of its own at double speed, driven by the main scheduler (as the dragon's is).
  engine::Scheduler* own = engine::Scheduler::create();
  world.director()->getScheduler()->scheduleUpdate(own, 0, false, [own](float dt) { own->update(dt); });
  own->setTimeScale(2.f);
  ASSERT_TRUE(manager->addArmatureFileInfo(kTurret));
  Armature* turret = Armature::create("paoAnimation");
  turret->setScheduler(own);
  scene->addChild(turret);
  turret->getAnimation()->play("attack");
  world.step(2);  // 0.05 s at double speed: 6 frames
  EXPECT_EQ(turret->getAnimation()->getCurrentFrameIndex(), 6);
  world.director()->getScheduler()->unscheduleUpdate(own);
}

TEST_F(ArmatureTest, AsynchronousLoadsFinishOnTheMainThreadInALaterFrame) {
  engine::Node* owner = engine::Node::create();
  scene->addChild(owner);
  int calls = 0;
  manager->addArmatureFileInfoAsync(kBullet, owner, [&](float progress) {
    EXPECT_FLOAT_EQ(progress, 1.f);
    EXPECT_TRUE(manager->isFileLoaded(kBullet));
    ++calls;
  });
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(stepUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Armature::create("fireball"));

  // Already loaded: still delivered later, never from inside the call.
  manager->addArmatureFileInfoAsync(kBullet, owner, [&](float) { ++calls; });
  EXPECT_EQ(calls, 1);
  world.step();
  EXPECT_EQ(calls, 2);
}

TEST_F(ArmatureTest, AsynchronousCompletionsSkipTargetsThatWereLetGo) {
  int calls = 0, failed = 0;
  {
    engine::Node* gone = engine::Node::create();
    scene->addChild(gone);
    manager->addArmatureFileInfoAsync(kTurret, gone, [&](float) { ++calls; });
    gone->removeFromParent();
    // The pool still holds the new node until the frame ends; drain it so that
    // only the load holds it, whenever the load completes.
    engine::AutoreleasePool::instance().clear();
  }
  testing_support::LogCapture log;
  manager->addArmatureFileInfoAsync("skeleton/none.ExportJson", nullptr, [&](float) { ++failed; });
  ASSERT_TRUE(stepUntil([&] { return failed > 0 && manager->isFileLoaded(kTurret); }));
  world.step(2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(manager->isFileLoaded(kTurret));  // the data is kept for the next user
  EXPECT_FALSE(manager->isFileLoaded("skeleton/none.ExportJson"));
}

TEST_F(ArmatureTest, DrawsOnePicturePerShownBoneWithTheNodesOpacity) {
  auto& textures = engine::TextureCache::instance();
  textures.addTexture("skeleton/emitter/pao.png", engine::Texture2D::createSolid(48, 20, 255, 255, 255, 255, "pao"));
  textures.addTexture("skeleton/emitter/fire.png", engine::Texture2D::createSolid(16, 16, 255, 255, 255, 255, "fire"));
  Armature* turret = make(kTurret, "paoAnimation");
  turret->setOpacity(128);
  world.step();
  ASSERT_EQ(renderer.getDraws().size(), 1u);  // the flash is hidden: only the barrel
  const auto& draw = renderer.getDraws()[0];
  EXPECT_EQ(draw.vertexCount, 4u);
  EXPECT_EQ(draw.vertices[0].color.a, 128);
  EXPECT_EQ(draw.vertices[0].color.r, 128);  // premultiplied

  turret->getAnimation()->play("attack");
  steps(4);  // the flash (z 1) shows from frame 4 and is drawn over the barrel
  ASSERT_EQ(renderer.getDraws().size(), 2u);
  EXPECT_EQ(renderer.getDraws()[0].texture, textures.getTextureForKey("skeleton/emitter/pao.png"));
  EXPECT_EQ(renderer.getDraws()[1].texture, textures.getTextureForKey("skeleton/emitter/fire.png"));
  // The barrel: 48 x 20 centred 24 along its bone, which at frame 6 is one fifteenth back from -6.
  float minX = 1e9f;
  for (const auto& v : renderer.getDraws()[0].vertices) minX = std::min(minX, v.x);
  EXPECT_NEAR(minX, -5.6f, 1e-3);
}
