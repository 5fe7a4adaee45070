/*
 * Checks what readArmatureJson makes of JSON text. One test reads a real turret file, one a small
 * inline document with its keys out of order, and one a list of malformed documents that must each
 * give null and a log line.
 */
#include "engine/skeleton/ArmatureJson.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/SpineFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine::armature;

TEST(ArmatureJson, ReadsTheTurretFromTheContent) {
  engine::FileUtils::instance().setContentRoot(skeleton_test::sourceContent());
  auto text = engine::FileUtils::instance().getStringFromFile("skeleton/emitter/paoAnimation.ExportJson");
  ASSERT_TRUE(text);
  auto file = readArmatureJson(*text, "skeleton/emitter/");
  ASSERT_TRUE(file);
  ASSERT_EQ(file->armatures.size(), 1u);
  const ArmatureData& a = file->armatures[0];
  EXPECT_EQ(a.name, "paoAnimation");
  ASSERT_EQ(a.bones.size(), 2u);
  // A parent is held as an index into bones, so it is compared with what findBone gives for the
  // name.
  EXPECT_EQ(a.bones[a.findBone("fire")].parent, a.findBone("pao"));
  EXPECT_EQ(a.bones[a.findBone("fire")].displayIndex, -1);
  EXPECT_EQ(a.bones[0].displays[0].name, "pao.png");
  EXPECT_FLOAT_EQ(a.bones[0].displays[0].skin.x, 24.f);

  ASSERT_EQ(file->animations.size(), 1u);
  const MovementData* attack = file->animations[0].findMovement("attack");
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->duration, 20);
  EXPECT_FALSE(attack->loop);
  const MovementBoneData* fire = attack->findBone("fire");
  ASSERT_TRUE(fire);
  ASSERT_EQ(fire->frames.size(), 3u);
  EXPECT_EQ(fire->frames[1].index, 4);
  EXPECT_EQ(fire->frames[1].event, "attack");
  EXPECT_FALSE(fire->frames[1].tween);
  EXPECT_FLOAT_EQ(fire->frames[1].transform.scaleX, 1.5f);
}

TEST(ArmatureJson, SortsFramesAndReadsColours) {
  // Key 10 is listed before key 0, so the order checked below comes from sorting, not from the
  // text.
  auto file = readArmatureJson(R"({"armature_data":[{"name":"a","bone_data":[{"name":"b"}]}],
      "animation_data":[{"name":"a","mov_data":[{"name":"m","dr":10,"lp":1,"mov_bone_data":[{"name":"b",
      "frame_data":[{"fi":10,"color":{"r":10,"g":20,"b":30,"a":400}},{"fi":0}]}]}]}]})", "");
  ASSERT_TRUE(file);
  const MovementData& m = file->animations[0].movements[0];
  EXPECT_TRUE(m.loop);
  ASSERT_EQ(m.bones[0].frames.size(), 2u);
  EXPECT_EQ(m.bones[0].frames[0].index, 0);
  // The key listed first is now second, and its alpha of 400 is held to 255.
  EXPECT_EQ(m.bones[0].frames[1].color, engine::Color4B(10, 20, 30, 255));
}

TEST(ArmatureJson, RefusesBadContentWithALogLine) {
  // In order: an unclosed object, a root that is a list, no armatures, an object in place of the
  // list, a missing name, an unknown parent, a repeated bone, text for a number, a negative
  // duration, a negative frame index and text for the loop flag.
  const char* cases[] = {
      "{",
      "[]",
      R"({"armature_data":[]})",
      R"({"armature_data":{"name":"a"}})",
      R"({"armature_data":[{"bone_data":[]}]})",
      R"({"armature_data":[{"name":"a","bone_data":[{"name":"b","parent":"nobody"}]}]})",
      R"({"armature_data":[{"name":"a","bone_data":[{"name":"b"},{"name":"b"}]}]})",
      R"({"armature_data":[{"name":"a","bone_data":[{"name":"b","x":"far"}]}]})",
      R"({"armature_data":[{"name":"a"}],"animation_data":[{"name":"a","mov_data":[{"name":"m","dr":-1}]}]})",
      R"({"armature_data":[{"name":"a"}],"animation_data":[{"name":"a","mov_data":[{"name":"m",
          "mov_bone_data":[{"name":"b","frame_data":[{"fi":-3}]}]}]}]})",
      R"({"armature_data":[{"name":"a"}],"animation_data":[{"name":"a","mov_data":[{"name":"m","lp":"yes"}]}]})",
  };
  for (const char* json : cases) {
    // Made anew for each case, so a line logged for an earlier document cannot satisfy this one's
    // check.
    testing_support::LogCapture log;
    EXPECT_EQ(readArmatureJson(json, ""), nullptr) << json;
    EXPECT_TRUE(log.contains("armature file refused")) << json;
  }
}
