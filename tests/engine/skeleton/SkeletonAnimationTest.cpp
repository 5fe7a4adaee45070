// The Spine skeleton node in a running scene: timing, listeners, pausing and drawing.

#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SharedBlend.h"
#include "tests/engine/skeleton/WorldFixture.h"
#include "tests/support/LogCapture.h"

using engine::SkeletonAnimation;

namespace {

const char* kJson = "skeletons/monster/monster.json";
const char* kAtlas = "skeletons/monster/monster.atlas";

class SkeletonNode : public skeleton_test::WorldTest {
 protected:
  SkeletonAnimation* make() {
    SkeletonAnimation* s = SkeletonAnimation::createWithFile(kJson, kAtlas, 1.f);
    EXPECT_TRUE(s);
    if (s) scene->addChild(s);
    return s;
  }
};

}  // namespace

TEST_F(SkeletonNode, ABoneTurnsAsTheAnimationSaysAfterGameFrames) {
  SkeletonAnimation* s = make();
  ASSERT_TRUE(s->setAnimation(0, "atk", false));
  world.step(10);  // 0.25 s
  EXPECT_NEAR(s->findBone("body")->worldRotation(), 75.f, 1e-2);
  world.step(10);  // 0.5 s
  EXPECT_NEAR(s->findBone("body")->worldRotation(), 60.f, 1e-2);
  EXPECT_EQ(s->getCurrent(0)->animationName(), "atk");
}

TEST_F(SkeletonNode, ListenersHearEventsWithTheirStringsAndTheQueuedIdle) {
  SkeletonAnimation* s = make();
  std::vector<std::string> heard;
  s->setStartListener([&](int track) { heard.push_back("start " + s->getCurrent(track)->animationName()); });
  s->setEndListener([&](int track) { heard.push_back("end " + s->getCurrent(track)->animationName()); });
  s->setCompleteListener([&](int, int loops) { heard.push_back("complete " + std::to_string(loops)); });
  s->setEventListener([&](int, const engine::spine::Event& e) { heard.push_back(e.data->name + " " + e.stringValue); });
  // As a skill figure appears: "atk" once, then "idle" for ever.
  s->addAnimation(0, "atk", false);
  s->addAnimation(0, "idle", true);
  world.step(43);  // past 1 s, with a frame to spare for the sums of 0.025
  EXPECT_EQ(heard, (std::vector<std::string>{"start atk", "particle particle(particle/enemy_spark.plist,0,20)",
                                             "attack ", "complete 1", "end atk", "start idle"}));
}

TEST_F(SkeletonNode, TimeScaleAndPausingWithTheNode) {
  SkeletonAnimation* s = make();
  s->setAnimation(0, "atk", false);
  s->setTimeScale(2.f);
  world.step(5);  // 0.125 s at double speed
  EXPECT_NEAR(s->getCurrent(0)->time, 0.25f, 1e-4);
  s->pause();
  world.step(10);
  EXPECT_NEAR(s->getCurrent(0)->time, 0.25f, 1e-4);
  s->resume();
  world.step(1);
  EXPECT_NEAR(s->getCurrent(0)->time, 0.3f, 1e-4);
}

TEST_F(SkeletonNode, SetupScaleOfASlotsBoneHidesIt) {
  SkeletonAnimation* s = make();
  s->setAnimation(0, "idle", true);
  engine::spine::Slot* light = s->findSlot("shandianbo");
  ASSERT_TRUE(light);
  light->bone()->setup.scaleX = light->bone()->setup.scaleY = 0.f;
  s->setToSetupPose();
  world.step();
  EXPECT_FLOAT_EQ(light->bone()->worldScaleX(), 0.f);
  // Another skeleton of the same files is not touched.
  SkeletonAnimation* other = make();
  world.step();
  EXPECT_FLOAT_EQ(other->findSlot("shandianbo")->bone()->worldScaleX(), 1.f);
  EXPECT_EQ(&s->getSkeletonData(), &other->getSkeletonData());
}

TEST_F(SkeletonNode, DrawsTheShownSlotsInTheNodesColourAndOpacity) {
  SkeletonAnimation* s = make();
  s->setColor(engine::Color3B(255, 0, 0));
  s->setOpacity(102);  // 0.4
  world.step();  // the setup pose
  // Draw order body (normal), bolt (additive), head (normal), light
  // (additive): one draw shared by both blends (engine/render/SharedBlend.h),
  // each quad's vertices finishing as their slot's blend.
  const auto& draws = renderer.getDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].blendFunc, engine::BlendFunc::alphaPremultiplied());
  std::vector<uint8_t> finishes;
  for (auto finish : {engine::shared_blend::kAsIs, engine::shared_blend::kAddColour, engine::shared_blend::kAsIs,
                      engine::shared_blend::kAddColour})
    finishes.insert(finishes.end(), 4, finish);
  EXPECT_EQ(draws[0].finishes, finishes);
  const std::vector<engine::V3F_C4B_T2F> head(draws[0].vertices.begin() + 8, draws[0].vertices.begin() + 12);
  const engine::Color4B& c = head[0].color;
  EXPECT_EQ(c.a, 102);
  EXPECT_EQ(c.r, 102);  // premultiplied red
  EXPECT_EQ(c.g, 0);
  // The head's quad: 40 x 40 centred 20 above the head bone at (0, 60).
  float minY = 1e9f, maxY = -1e9f;
  for (const auto& v : head) {
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  EXPECT_NEAR(minY, 60.f, 1e-3);
  EXPECT_NEAR(maxY, 100.f, 1e-3);

  s->setAnimation(0, "atk", false);
  world.step(32);  // past 0.75 s the light is hidden: body, bolt and head
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  EXPECT_EQ(renderer.getDraws()[0].finishes, std::vector<uint8_t>(finishes.begin(), finishes.begin() + 12));
}

TEST_F(SkeletonNode, MissingOrBrokenFilesGiveNoNode) {
  testing_support::LogCapture log;
  EXPECT_EQ(SkeletonAnimation::createWithFile("skeletons/missing.json", kAtlas), nullptr);
  EXPECT_EQ(SkeletonAnimation::createWithFile(kJson, "skeletons/missing.atlas"), nullptr);
  EXPECT_TRUE(log.contains("skeletons/missing.json"));
  EXPECT_TRUE(log.contains("skeletons/missing.atlas"));
}

// Skeleton data is shared between nodes of the same files, so a name that no
// longer finds its file (another content folder) must not give the old data.
TEST(SkeletonData, IsSharedByTheFilesANameFindsNotByTheName) {
  {
    testing_support::HeadlessWorld world{skeleton_test::sourceContent()};
    ASSERT_NE(SkeletonAnimation::createWithFile(kJson, kAtlas, 1.f), nullptr);
  }
  testing_support::LogCapture log;
  testing_support::HeadlessWorld emptyContent;
  EXPECT_EQ(SkeletonAnimation::createWithFile(kJson, kAtlas, 1.f), nullptr);
  EXPECT_TRUE(log.contains(kAtlas));
}
