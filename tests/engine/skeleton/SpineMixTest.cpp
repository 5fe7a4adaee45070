// Mixing on a track and what a track does before a timeline's first key,
// frame by frame on a small skeleton whose poses follow from the rule:
// each frame starts from the setup pose; the outgoing entry weighs 1 - mix and
// the incoming mix, where an entry that does not key a property counts as its
// setup value.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/SpineAnimationState.h"
#include "engine/skeleton/SpineSkeleton.h"
#include "tests/engine/skeleton/SmallSkeleton.h"

using namespace engine::spine;

namespace {

// "turn" has setup rotation 10; "out" keys its rotation, the scale of "grow",
// the slot's colour (alpha 0) and attachment (hidden); "in" keys the rotation
// the short way from "out" and the x of "slide"; "third" keys only "lift";
// "late" keys the rotation from 0.5 s on.
const char* kMixSkeleton = R"({
  "bones":[{"name":"root"},{"name":"turn","parent":"root","rotation":10},{"name":"grow","parent":"root"},
           {"name":"slide","parent":"root"},{"name":"lift","parent":"root"}],
  "slots":[{"name":"s","bone":"grow","attachment":"box"}],
  "skins":{"default":{"s":{"box":{}}}},
  "animations":{
    "out":{"bones":{"turn":{"rotate":[{"angle":170}]},"grow":{"scale":[{"x":2,"y":2}]}},
           "slots":{"s":{"color":[{"color":"ffffff00"}],"attachment":[{"name":null}]}}},
    "in":{"bones":{"turn":{"rotate":[{"angle":-170}]},"slide":{"translate":[{"x":10}]}}},
    "third":{"bones":{"lift":{"translate":[{"y":5}]}}},
    "late":{"bones":{"turn":{"rotate":[{"time":0.5,"angle":30},{"time":1,"angle":60}]}}}
  }})";

constexpr float kStep = 0.0625f;  // a quarter of each mix: exact in binary

class SpineMix : public ::testing::Test {
 protected:
  void frame(float dt = kStep) {
    state.update(dt);
    state.apply(skeleton);
  }
  Bone& bone(const char* name) { return *skeleton.findBone(name); }
  Slot& slot() { return *skeleton.findSlot("s"); }
  // Degrees in [0, 360).
  static float turn(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }

  std::unique_ptr<SkeletonData> data = skeleton_test::readSmall(kMixSkeleton);
  Skeleton skeleton{*data};
  AnimationState state{*data};
};

}  // namespace

TEST_F(SpineMix, EachFrameWeighsTheOutgoingByOneMinusMixAndTheIncomingByMix) {
  state.setAnimation(0, "out", true);
  frame();
  ASSERT_FLOAT_EQ(bone("grow").local.scaleX, 2.f);
  state.setMix("out", "in", 0.25f);
  state.setAnimation(0, "in", true);
  const RegionAttachment* box = data->slots[0].attachment;
  for (int k = 1; k <= 7; ++k) {
    frame();
    float m = std::fmin(1.f, k * kStep / 0.25f);
    // Both key the rotation: from 180 to -160 the short way, through 190.
    EXPECT_NEAR(turn(bone("turn").local.rotation), turn(180.f + 20.f * m), 1e-3) << k;
    // Only the outgoing keys the scale, the colour and the attachment: back at the setup values as the mix ends.
    EXPECT_NEAR(bone("grow").local.scaleX, 1.f + (1.f - m), 1e-4) << k;
    EXPECT_NEAR(bone("grow").local.scaleY, 1.f + (1.f - m), 1e-4) << k;
    EXPECT_NEAR(slot().color.a, m, 1e-4) << k;
    EXPECT_EQ(slot().attachment, m < 1.f ? nullptr : box) << k;
    // Only the incoming keys the x: from the setup value, never from the last frame's.
    EXPECT_NEAR(bone("slide").local.x, 10.f * m, 1e-4) << k;
  }
}

TEST_F(SpineMix, WithoutAMixWhatOnlyTheOldKeysIsBackAtSetupInTheNextFrame) {
  state.setAnimation(0, "out", true);
  frame();
  state.setAnimation(0, "in", true);
  frame();
  EXPECT_FLOAT_EQ(bone("grow").local.scaleX, 1.f);
  EXPECT_FLOAT_EQ(slot().color.a, 1.f);
  EXPECT_EQ(slot().attachment, data->slots[0].attachment);
  EXPECT_NEAR(turn(bone("turn").local.rotation), 200.f, 1e-3);
  EXPECT_FLOAT_EQ(bone("slide").local.x, 10.f);
}

TEST_F(SpineMix, AnInterruptedMixKeepsFadingTheOldestOut) {
  state.setMix("out", "in", 0.25f);
  state.setMix("in", "third", 0.25f);
  state.setAnimation(0, "out", true);
  frame();
  state.setAnimation(0, "in", true);
  frame();
  frame();  // "in" at mix 0.5
  state.setAnimation(0, "third", true);
  // Weights: out (1 - m_in)(1 - m_third), in m_in (1 - m_third), third m_third.
  struct Step {
    float mixIn, mixThird;
  } steps[] = {{0.75f, 0.25f}, {1.f, 0.5f}, {1.f, 0.75f}, {1.f, 1.f}, {1.f, 1.f}};
  for (const Step& s : steps) {
    frame();
    float out = (1.f - s.mixIn) * (1.f - s.mixThird);
    float in = s.mixIn * (1.f - s.mixThird);
    EXPECT_NEAR(bone("grow").local.scaleX, 1.f + out, 1e-4) << s.mixIn << " " << s.mixThird;
    EXPECT_NEAR(bone("slide").local.x, 10.f * in, 1e-4) << s.mixIn << " " << s.mixThird;
    EXPECT_NEAR(bone("lift").local.y, 5.f * s.mixThird, 1e-4) << s.mixIn << " " << s.mixThird;
  }
}

TEST_F(SpineMix, BeforeTheFirstKeyTrackZeroShowsTheSetupValueAlsoAfterEachWrap) {
  state.setAnimation(0, "out", true);
  frame();
  state.setAnimation(0, "late", true);
  struct Step {
    float dt, rotation;
  } steps[] = {
      {0.25f, 10.f},  // before the first key, after "out" left 180
      {0.5f, 55.f},   // 0.75: half way from 30 to 60, over the setup 10
      {0.5f, 10.f},   // 1.25 wraps to 0.25: before the first key again
      {0.5f, 55.f},
  };
  for (const Step& s : steps) {
    frame(s.dt);
    EXPECT_NEAR(bone("turn").local.rotation, s.rotation, 1e-3) << s.rotation;
  }
}

TEST_F(SpineMix, AHigherTrackLeavesThePoseAloneBeforeItsFirstKey) {
  state.setAnimation(0, "out", true);
  state.setAnimation(1, "late", true);
  frame(0.25f);
  EXPECT_NEAR(bone("turn").local.rotation, 180.f, 1e-3);  // track 0's value
  frame(0.5f);
  EXPECT_NEAR(bone("turn").local.rotation, 55.f, 1e-3);
}
