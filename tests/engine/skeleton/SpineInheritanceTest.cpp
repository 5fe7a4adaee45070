// What a bone takes over from its parent under each transform inheritance
// setting, worked out by hand for a turned and stretched parent and for a
// mirrored one.

#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/SpineSkeleton.h"
#include "tests/engine/skeleton/SmallSkeleton.h"

using namespace engine::spine;

namespace {

const char* kModes[] = {"normal", "onlyTranslation", "noRotationOrReflection", "noScale", "noScaleOrReflection"};

// "turned": rotation 90, scale (2, 3), so its world matrix is [0 -3; 2 0];
// "mirrored": scale (-1, 1). Under each, one child per mode at (10, 0), and
// under each one more child per mode turned by 30 degrees.
std::string inheritanceSkeleton() {
  std::string bones = R"([{"name":"root"},
      {"name":"turned","parent":"root","rotation":90,"scaleX":2,"scaleY":3},
      {"name":"mirrored","parent":"root","scaleX":-1})";
  for (const char* parent : {"turned", "mirrored"})
    for (const char* mode : kModes)
      for (int rotation : {0, 30})
        bones += std::string(R"(,{"name":")") + parent + "-" + mode + (rotation ? "-30" : "") + R"(","parent":")" +
                 parent + R"(","x":10,"rotation":)" + std::to_string(rotation) + R"(,"transform":")" + mode + "\"}";
  return "{\"bones\":" + bones + "]}";
}

}  // namespace

TEST(SpineInheritance, EachModeTakesWhatItNamesFromTheParent) {
  auto data = skeleton_test::readSmall(inheritanceSkeleton());
  ASSERT_TRUE(data);
  Skeleton skeleton(*data);
  skeleton.updateWorldTransform();

  const float c30 = 0.8660254f, s30 = 0.5f;
  struct Case {
    const char* bone;
    float a, b, c, d;  // world matrix
    float x, y;        // world position
  } cases[] = {
      {"turned-normal", 0, -3, 2, 0, 0, 20},
      {"turned-onlyTranslation", 1, 0, 0, 1, 0, 20},
      // Keeps its own rotation; the parent's x scale 2 lies along world y, its y scale 3 along world x.
      {"turned-noRotationOrReflection", 3, 0, 0, 2, 0, 20},
      {"turned-noRotationOrReflection-30", 3 * c30, -3 * s30, 2 * s30, 2 * c30, 0, 20},
      // Turned with the parent, at unit scale.
      {"turned-noScale", 0, -1, 1, 0, 0, 20},
      {"turned-noScaleOrReflection", 0, -1, 1, 0, 0, 20},
      {"mirrored-normal", -1, 0, 0, 1, -10, 0},
      {"mirrored-normal-30", -c30, s30, s30, c30, -10, 0},
      {"mirrored-onlyTranslation", 1, 0, 0, 1, -10, 0},
      {"mirrored-noRotationOrReflection", 1, 0, 0, 1, -10, 0},
      // Keeps the mirroring; without reflection it points the same way (150 degrees), unmirrored.
      {"mirrored-noScale", -1, 0, 0, 1, -10, 0},
      {"mirrored-noScale-30", -c30, s30, s30, c30, -10, 0},
      {"mirrored-noScaleOrReflection", -1, 0, 0, -1, -10, 0},
      {"mirrored-noScaleOrReflection-30", -c30, -s30, s30, -c30, -10, 0},
  };
  for (const Case& c : cases) {
    const Bone* bone = skeleton.findBone(c.bone);
    ASSERT_TRUE(bone) << c.bone;
    EXPECT_NEAR(bone->a, c.a, 1e-4) << c.bone;
    EXPECT_NEAR(bone->b, c.b, 1e-4) << c.bone;
    EXPECT_NEAR(bone->c, c.c, 1e-4) << c.bone;
    EXPECT_NEAR(bone->d, c.d, 1e-4) << c.bone;
    EXPECT_NEAR(bone->worldX, c.x, 1e-4) << c.bone;
    EXPECT_NEAR(bone->worldY, c.y, 1e-4) << c.bone;
  }
}

TEST(SpineInheritance, ChildrenOfAnUninheritingBoneFollowItsWorldTransform) {
  auto data = skeleton_test::readSmall(R"({"bones":[{"name":"root","rotation":90,"scaleX":2},
      {"name":"upright","parent":"root","x":5,"transform":"noRotationOrReflection"},
      {"name":"tip","parent":"upright","x":10}]})");
  ASSERT_TRUE(data);
  Skeleton skeleton(*data);
  skeleton.updateWorldTransform();
  // upright: at (0, 10), matrix [1 0; 0 2] (the root's x scale 2 along world y); tip 10 along its x.
  const Bone& tip = *skeleton.findBone("tip");
  EXPECT_NEAR(tip.worldX, 10.f, 1e-4);
  EXPECT_NEAR(tip.worldY, 10.f, 1e-4);
  EXPECT_NEAR(tip.worldRotation(), 0.f, 1e-3);
  EXPECT_NEAR(tip.worldScaleY(), 2.f, 1e-4);
}
