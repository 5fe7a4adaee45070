/*
 * Checks what skeleton JSON turns into: SkeletonData that can be searched by name, or null plus a
 * log line when the content is refused. Some tests pass inline JSON to readSmall, with a scale
 * where it matters; others load the monster from the source content or call loadSkeletonData and
 * readSkeletonJson directly to choose the paths, the atlas and the label. Where log lines matter,
 * a LogCapture is created before the read, because the lines are written while reading.
 */
#include "engine/skeleton/SpineJson.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/SmallSkeleton.h"
#include "tests/engine/skeleton/SpineFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine::spine;
using skeleton_test::readSmall;

TEST(SpineJson, LoadsTheMonsterFromTheContent) {
  const SkeletonData& data = skeleton_test::monster();
  ASSERT_EQ(data.bones.size(), 5u);
  // Bones name their parent by index, so the field is compared with what findBone returns, not
  // with a name.
  EXPECT_EQ(data.bones[data.findBone("head")].parent, data.findBone("body"));
  EXPECT_FLOAT_EQ(data.bones[data.findBone("body")].rotation, 90.f);

  int light = data.findSlot("light");
  // The index is used as a subscript below, so a failed lookup has to stop the test here.
  ASSERT_GE(light, 0);
  EXPECT_EQ(data.bones[data.slots[light].bone].parent, data.findBone("head"));
  EXPECT_EQ(data.slots[light].blend, BlendMode::Additive);
  ASSERT_TRUE(data.slots[light].attachment);
  EXPECT_EQ(data.slots[light].attachment->region->name, "monster_light");

  const EventData* particle = data.findEvent("particle");
  ASSERT_TRUE(particle);
  EXPECT_EQ(particle->stringValue, "particle(particle/enemy_spark.plist,0,20)");

  ASSERT_TRUE(data.findAnimation("idle"));
  ASSERT_TRUE(data.findAnimation("atk"));
  EXPECT_FLOAT_EQ(data.findAnimation("atk")->duration(), 1.f);
  // "atk" and "attack" are separate animations with their own lengths; a name must match in full,
  // and an unknown one such as "walk" gives null.
  EXPECT_FLOAT_EQ(data.findAnimation("attack")->duration(), 0.5f);
  EXPECT_EQ(data.findAnimation("walk"), nullptr);
}

TEST(SpineJson, ScalesPositionsAndPlacesRegionCorners) {
  auto data = readSmall(R"({"bones":[{"name":"root","x":3,"y":4,"length":10}],
                       "slots":[{"name":"s","bone":"root","attachment":"box"}],
                       "skins":{"default":{"s":{"box":{"x":5,"width":20,"height":10}}}}})",
                   2.f);
  ASSERT_TRUE(data);
  // The scale of 2 applies to positions and lengths alike: x 3 becomes 6 and length 10 becomes 20.
  EXPECT_FLOAT_EQ(data->bones[0].x, 6.f);
  EXPECT_FLOAT_EQ(data->bones[0].length, 20.f);
  const RegionAttachment* box = data->slots[0].attachment;
  ASSERT_TRUE(box);
  // 40 x 20 centred on (10, 0): bottom-left then clockwise.
  const float corners[8] = {-10, -10, -10, 10, 30, 10, 30, -10};
  // The offsets are x, y pairs. The attachment's own x of 5 is scaled to 10 and its half width to
  // 20, so x runs from 10 - 20 = -10 to 10 + 20 = 30.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(box->offsets[i], corners[i], 1e-4) << i;
  // Texture coordinates stay out of the scaling; otherwise this would be 20 / 64.
  EXPECT_FLOAT_EQ(box->uvs[1], 10.f / 64);  // bottom-left reads the bottom of the region
}

TEST(SpineJson, AcceptsTheArrayFormOfSkinsAndTheNumericCurve) {
  auto data = readSmall(R"({"bones":[{"name":"root"}],
                       "slots":[{"name":"s","bone":"root","attachment":"box"}],
                       "skins":[{"name":"default","attachments":{"s":{"box":{}}}}],
                       "animations":{"a":{"bones":{"root":{"rotate":[
                         {"angle":0,"curve":0.25,"c2":0,"c3":0.75,"c4":1},{"time":1,"angle":10}]}}}}})");
  ASSERT_TRUE(data);
  ASSERT_TRUE(data->slots[0].attachment);
  EXPECT_FLOAT_EQ(data->slots[0].attachment->width, 20.f);  // the region's size when none is given
  // Only acceptance of the curve given as a number with c2 to c4 is checked; the eased angle is
  // not sampled.
  EXPECT_TRUE(data->findAnimation("a"));
}

TEST(SpineJson, RefusesBadContentWithALogLine) {
  // A valid bone list shared by the later cases, so that they fail for the part added after it and
  // not for a missing bone.
  const char* bone = R"("bones":[{"name":"root"}])";
  // Each entry breaks one rule: the syntax, the type of the root or of a value, a reference to an
  // unknown bone, region or event, a repeated bone name, an unknown keyword, key times that go
  // back (1, then 0.5), or a curve array of only two numbers.
  const std::string cases[] = {
      "not json",
      "[1, 2]",
      R"({"bones": {"name": "root"}})",
      R"({"bones":[{"name":"b","parent":"nobody"}]})",
      R"({"bones":[{"name":"b"},{"name":"b"}]})",
      R"({"bones":[{"name":"b","x":"left"}]})",
      R"({"bones":[{"name":"b","transform":"sideways"}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"nobody"}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root","color":"red"}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root","blend":"glow"}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root"}],"skins":{"default":{"s":{"gone":{}}}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"bones":{"nobody":{"rotate":[]}}}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"events":[{"name":"boom"}]}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"curve":"wobbly"}]}}}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"curve":[1,2]}]}}}}})",
  };
  for (const std::string& json : cases) {
    // A fresh capture for each case, so a line logged for an earlier one cannot satisfy the check.
    testing_support::LogCapture log;
    EXPECT_EQ(readSmall(json), nullptr) << json;
    EXPECT_TRUE(log.contains("skeleton refused")) << json;
  }
}

TEST(SpineJson, MissingFilesGiveNothing) {
  testing_support::LogCapture log;
  // The content root belongs to a shared instance, and the relative paths below are looked up
  // under it.
  engine::FileUtils::instance().setContentRoot(skeleton_test::sourceContent());
  // The first load names a missing atlas and the second a missing skeleton, so each path must be
  // reported by its own name. The third call passes a null atlas, which must also end in null.
  EXPECT_EQ(loadSkeletonData("skeletons/monster/monster.json", "skeletons/none.atlas", 1.f), nullptr);
  EXPECT_EQ(loadSkeletonData("skeletons/none.json", "skeletons/monster/monster.atlas", 1.f), nullptr);
  EXPECT_EQ(readSkeletonJson("{}", nullptr, 1.f), nullptr);
  EXPECT_TRUE(log.contains("skeletons/none.atlas"));
  EXPECT_TRUE(log.contains("skeletons/none.json"));
}

TEST(SpineJson, NamesOnceWhatIsNotDrawn) {
  // The counts of the second case add up across variants: mesh, linkedmesh and skinnedmesh make 3
  // mesh attachments, and m1 and m2 under "deform" plus m3 under "ffd" make 3 deform timelines.
  // Extra skins are listed by name in sorted order, even the empty "blue". Bounding boxes and
  // points are not reported, as the first case shows.
  struct Case {
    const char* json;
    const char* logged;  // null: no line
  } cases[] = {
      {R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
           "skins":{"default":{"s":{"box":{},"hit":{"type":"boundingbox"},"tip":{"type":"point"}}}}})",
       nullptr},
      {R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
           "ik":[{"name":"aim"}],"transform":[{"name":"t1"},{"name":"t2"}],"path":[{"name":"p"}],
           "skins":{"default":{"s":{"box":{},"m1":{"type":"mesh"},"m2":{"type":"linkedmesh"},
                                    "m3":{"type":"skinnedmesh"},"c":{"type":"clipping"},"p":{"type":"path"}}},
                    "red":{"s":{"box":{}}},"blue":{}},
           "animations":{"a":{"deform":{"default":{"s":{"m1":[],"m2":[]}}},"drawOrder":[]},
                         "b":{"ffd":{"default":{"s":{"m3":[]}}}}}})",
       "skeleton \"test\" holds what is not drawn: clipping attachments (1), mesh attachments (3), path "
       "attachments (1), IK constraints (1), transform constraints (2), path constraints (1), deform timelines (3), "
       "draw order timelines (1), skins \"blue\", \"red\""},
      {R"({"bones":[{"name":"root"}],"skins":[{"name":"default","attachments":{}},{"name":"green"}]})",
       "skeleton \"test\" holds what is not drawn: skins \"green\""},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    // Called directly and not through readSmall, because the last argument is the label that opens
    // the log line.
    auto data = readSkeletonJson(c.json, Atlas::parse("a.png\nsize: 64,64\nbox\n  xy: 0, 0\n  size: 20, 10\n", ""),
                                 1.f, "skeleton \"test\"");
    ASSERT_TRUE(data) << c.json;
    if (!c.logged) {
      EXPECT_TRUE(log.lines().empty()) << c.json;
      continue;
    }
    // Everything found goes into a single line, and kinds that do not occur are left out of it, as
    // the third case shows.
    ASSERT_EQ(log.lines().size(), 1u) << c.json;
    EXPECT_EQ(log.lines()[0].text, c.logged);
  }
}

TEST(SpineJson, ReadsEachBoneTransformInheritance) {
  auto data = readSmall(R"({"bones":[{"name":"root"},{"name":"a","parent":"root"},
      {"name":"b","parent":"root","transform":"onlyTranslation"},
      {"name":"c","parent":"root","transform":"noRotationOrReflection"},
      {"name":"d","parent":"root","transform":"noScale"},
      {"name":"e","parent":"root","transform":"noScaleOrReflection"},
      {"name":"f","parent":"root","transform":"normal"}]})");
  ASSERT_TRUE(data);
  const TransformMode expected[] = {TransformMode::Normal, TransformMode::Normal, TransformMode::OnlyTranslation,
                                    TransformMode::NoRotationOrReflection, TransformMode::NoScale,
                                    TransformMode::NoScaleOrReflection, TransformMode::Normal};
  // The loop runs over the bones, so expected needs one entry for each bone in the JSON, in the
  // same order. "root" and "a" give no transform and must come out as Normal, just like "f", which
  // says so.
  for (size_t i = 0; i < data->bones.size(); ++i) EXPECT_EQ(data->bones[i].transform, expected[i]) << i;
}
