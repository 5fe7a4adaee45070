// Setup-pose world transforms and the timelines of the sample monster.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/SpineSkeleton.h"
#include "tests/engine/skeleton/SpineFixture.h"

using namespace engine::spine;

namespace {

class SpinePose : public ::testing::Test {
 protected:
  // Poses the skeleton at `time` of an animation, as if it had just been applied from the start.
  void poseAt(const char* name, float time, bool loop = false) {
    skeleton.setToSetupPose();
    data.findAnimation(name)->apply(skeleton, -1.f, time, loop, nullptr, 1.f, MixBlend::Setup);
    skeleton.updateWorldTransform();
  }
  Bone& bone(const char* name) { return *skeleton.findBone(name); }

  const SkeletonData& data = skeleton_test::monster();
  Skeleton skeleton{data};
};

}  // namespace

TEST_F(SpinePose, SetupPoseWorldTransforms) {
  skeleton.x = 100.f;
  skeleton.updateWorldTransform();
  EXPECT_NEAR(bone("body").worldRotation(), 90.f, 1e-4);
  EXPECT_NEAR(bone("body").worldX, 100.f, 1e-4);
  EXPECT_NEAR(bone("body").worldY, 20.f, 1e-4);
  // The head sits 40 along the body's x axis, which points up.
  EXPECT_NEAR(bone("head").worldX, 100.f, 1e-4);
  EXPECT_NEAR(bone("head").worldY, 60.f, 1e-4);
  EXPECT_NEAR(bone("head").worldRotation(), 0.f, 1e-4);
  // (10, -20) in the body's frame is (20, 10) in the skeleton's.
  EXPECT_NEAR(bone("gun").worldX, 120.f, 1e-4);
  EXPECT_NEAR(bone("gun").worldY, 30.f, 1e-4);
  EXPECT_NEAR(bone("gun").worldRotation(), -90.f, 1e-4);
}

TEST_F(SpinePose, ParentScaleAndRotationReachChildren) {
  bone("body").local.scaleX = 2.f;
  bone("body").local.rotation = 0.f;
  skeleton.updateWorldTransform();
  EXPECT_NEAR(bone("head").worldX, 80.f, 1e-4);
  EXPECT_NEAR(bone("head").worldY, 20.f, 1e-4);
  EXPECT_NEAR(bone("head").worldRotation(), -90.f, 1e-4);
  EXPECT_NEAR(bone("head").worldScaleY(), 2.f, 1e-4);  // the head's y axis lies along the stretched x
}

TEST_F(SpinePose, LinearRotateAndMultipliedScale) {
  struct Case {
    float time, bodyWorld, gunScale;
  } cases[] = {{0.f, 90.f, 1.f}, {0.25f, 75.f, 1.5f}, {0.5f, 60.f, 2.f}, {0.75f, 75.f, 1.5f}, {1.f, 90.f, 1.f}};
  for (const Case& c : cases) {
    poseAt("atk", c.time);
    EXPECT_NEAR(bone("body").worldRotation(), c.bodyWorld, 1e-3) << c.time;
    EXPECT_NEAR(bone("gun").local.scaleX, c.gunScale, 1e-4) << c.time;
    EXPECT_NEAR(bone("gun").local.scaleY, 1.f, 1e-4) << c.time;
  }
}

TEST_F(SpinePose, ScaleTimelinesMultiplyTheInstanceSetup) {
  bone("gun").setup.scaleX = 0.f;  // a hidden part stays hidden while animated
  poseAt("atk", 0.5f);
  EXPECT_FLOAT_EQ(bone("gun").local.scaleX, 0.f);
  Skeleton other(data);  // other instances keep the shared setup
  EXPECT_FLOAT_EQ(other.findBone("gun")->setup.scaleX, 1.f);
}

TEST_F(SpinePose, SteppedKeysHoldUntilTheNextKey) {
  struct Case {
    float time, x;
  } cases[] = {{0.f, 0.f}, {0.49f, 0.f}, {0.5f, 2.f}, {0.99f, 2.f}, {1.f, 0.f}};
  for (const Case& c : cases) {
    poseAt("idle", c.time);
    EXPECT_FLOAT_EQ(bone("head").local.x, 40.f + c.x) << c.time;  // added to the setup x
  }
}

TEST_F(SpinePose, BezierKeysEaseInAndOut) {
  poseAt("idle", 0.25f);  // half way: an S curve that is symmetric gives half the change
  EXPECT_NEAR(bone("body").local.rotation, 93.f, 1e-3);
  poseAt("idle", 0.125f);  // a quarter of the way: slower than linear (1.5 degrees)
  float early = bone("body").local.rotation - 90.f;
  EXPECT_GT(early, 0.1f);
  EXPECT_LT(early, 1.2f);
  poseAt("idle", 0.375f);  // and symmetric about the middle
  EXPECT_NEAR(bone("body").local.rotation - 90.f, 6.f - early, 1e-3);
}

TEST_F(SpinePose, LoopingWrapsTheTime) {
  poseAt("atk", 1.25f, true);
  EXPECT_NEAR(bone("body").worldRotation(), 75.f, 1e-3);
  poseAt("atk", 1.25f, false);  // beyond the end without looping: the last key holds
  EXPECT_NEAR(bone("body").worldRotation(), 90.f, 1e-3);
}

TEST_F(SpinePose, ColourAndAttachmentTimelines) {
  Slot& body = *skeleton.findSlot("body");
  Slot& light = *skeleton.findSlot("light");
  poseAt("atk", 0.25f);
  EXPECT_NEAR(body.color.g, 1.f - (1.f - 128.f / 255.f) * 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(body.color.r, 1.f);
  ASSERT_TRUE(light.attachment);
  poseAt("atk", 0.8f);
  EXPECT_EQ(light.attachment, nullptr);
  skeleton.setToSetupPose();
  EXPECT_EQ(light.attachment, data.slots[data.findSlot("light")].attachment);
  EXPECT_FLOAT_EQ(body.color.g, 1.f);
}

TEST_F(SpinePose, RotationBlendsTheShortWayRound) {
  bone("body").local.rotation = 170.f + 360.f;
  bone("body").setup.rotation = -170.f;
  data.findAnimation("atk")->apply(skeleton, -1.f, 0.f, false, nullptr, 0.5f, MixBlend::First);
  // From 170 to -170 the short way passes 180.
  float r = std::fmod(bone("body").local.rotation + 720.f, 360.f);
  EXPECT_NEAR(r, 180.f, 1e-3);
}
