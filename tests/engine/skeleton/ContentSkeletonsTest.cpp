// Every skeleton and armature of the content pack loads, carries the
// animations the game plays on it, and has its pictures drawn by the generator.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/skeleton/ArmatureJson.h"
#include "engine/skeleton/SpineAnimationState.h"
#include "engine/skeleton/SpineJson.h"
#include "engine/skeleton/SpineSkeleton.h"
#include "tests/engine/skeleton/SpineFixture.h"
#include "tests/support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, not as an error, so a missing manifest
// shows up later as failed picture checks.
std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The word before the path and the space after it pin down the whole path: looking for "arm.png"
// does not match an entry for "x/arm.png" or "arm.png2". An entry with no space after its path is
// not found.
bool generated(const std::string& manifest, const std::string& picture) {
  return manifest.find("picture " + picture + " ") != std::string::npos;
}

// Plays the animation once in 1/40 s frames and tells whether it fired "attack" and completed.
bool attacksAndCompletes(const engine::spine::SkeletonData& data, const char* animation) {
  engine::spine::Skeleton skeleton(data);
  engine::spine::AnimationState state(data);
  bool attacked = false, completed = false;
  state.setEventListener([&](int, const engine::spine::Event& e) { attacked |= e.data->name == "attack"; });
  // Completion counts only if the attack event was heard by then. An animation without that event
  // leaves this false, and the loop below runs out.
  state.setCompleteListener([&](int, int) { completed = attacked; });
  state.setAnimation(0, animation, false);
  // 80 frames of 0.025 s give the animation 2 s; one that has not completed by then counts as
  // failed.
  for (int i = 0; i < 80 && !completed; ++i) {
    state.update(0.025f);
    state.apply(skeleton);
  }
  return completed;
}

// Plays `from`, then mixes into `to` over `mix` seconds (0: a plain switch)
// in 1/40 s frames, past the end of the mix, and expects the pose that `to`
// gives alone after as many frames of its own: nothing of `from` may stay behind.
void expectMixEndsInThePoseOfTheNewAnimation(const engine::spine::SkeletonData& data, const std::string& from,
                                             const std::string& to, float mix, const std::string& figure) {
  using namespace engine::spine;
  // Both pairs are built over the same data, so bones and slots match by index. Only `mixed` ever
  // sees `from`; `alone` is the reference.
  Skeleton mixed(data), alone(data);
  AnimationState mixing(data), playing(data);
  mixing.setMix(from, to, mix);
  mixing.setAnimation(0, from, true);
  // 12 frames are 0.3 s of `from`, enough for its keys to have moved the skeleton before the
  // switch.
  for (int i = 0; i < 12; ++i) {
    mixing.update(0.025f);
    mixing.apply(mixed);
  }
  mixing.setAnimation(0, to, true);
  playing.setAnimation(0, to, true);
  // Another 0.3 s, four frames more than a 0.2 s mix. `mix` has to stay below 0.3, or `from` would
  // still be blended in when the poses are compared. Both states take the same steps, so `to`
  // stands at the same time in each.
  for (int i = 0; i < 12; ++i) {
    mixing.update(0.025f);
    mixing.apply(mixed);
    playing.update(0.025f);
    playing.apply(alone);
  }
  std::string what = figure + " " + from + " -> " + to + " over " + std::to_string(mix) + " s: ";
  for (size_t b = 0; b < data.bones.size(); ++b) {
    // Local poses are compared because the animations write those; world transforms are not
    // updated here.
    const BonePose& m = mixed.bones()[b].local;
    const BonePose& a = alone.bones()[b].local;
    const float got[] = {m.x, m.y, m.rotation, m.scaleX, m.scaleY, m.shearX, m.shearY};
    const float want[] = {a.x, a.y, a.rotation, a.scaleX, a.scaleY, a.shearX, a.shearY};
    // The number in a failure is the place in these arrays: 0 and 1 position, 2 rotation, 3 and 4
    // scale, 5 and 6 shear. Rotations are compared as plain numbers, so a full turn between them
    // (350 against -10) fails.
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << what << data.bones[b].name << " value " << k;
  }
  for (size_t s = 0; s < data.slots.size(); ++s) {
    // Of the slot's colour only the alpha is compared. An attachment cannot be half way between
    // two, so it must match exactly.
    EXPECT_NEAR(mixed.slots()[s].color.a, alone.slots()[s].color.a, 1e-4) << what << data.slots[s].name;
    EXPECT_EQ(mixed.slots()[s].attachment, alone.slots()[s].attachment) << what << data.slots[s].name;
  }
}

}  // namespace

TEST(ContentSkeletons, EveryMixOfEveryFigureEndsInTheNewAnimationsPose) {
  const std::string root = skeleton_test::sourceContent();
  engine::FileUtils::instance().setContentRoot(root);
  int mixes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // A .json counts as a skeleton only when an .atlas of the same name lies beside it; other JSON
    // in the pack is skipped. The extension is replaced on a copy, since replace_extension changes
    // the path it is called on.
    if (entry.path().extension() != ".json" || !fs::exists(fs::path(entry.path()).replace_extension(".atlas")))
      continue;
    // Files are loaded by names relative to the content root set above, while the walk yields full
    // paths.
    std::string json = fs::relative(entry.path(), root).string();
    // A new capture for each figure, so a logged line is blamed on the file that caused it.
    testing_support::LogCapture log;
    auto data = engine::spine::loadSkeletonData(json, fs::path(json).replace_extension(".atlas").string(), 1.f);
    ASSERT_TRUE(data) << json;
    EXPECT_TRUE(log.lines().empty()) << json << " logged " << (log.lines().empty() ? "" : log.lines()[0].text);
    // Ordered pairs, because A into B and B into A can leave different things behind. Two
    // animations give 2 pairs and so 4 mixes, three give 12, and a figure with a single animation
    // adds none.
    for (const auto& from : data->animations)
      for (const auto& to : data->animations)
        if (from != to)
          for (float mix : {0.2f, 0.f}) {
            expectMixEndsInThePoseOfTheNewAnimation(*data, from->name(), to->name(), mix, json);
            ++mixes;
          }
  }
  // Without a lower bound, a walk that found no figures would pass with nothing checked.
  EXPECT_GE(mixes, 27);
}

TEST(ContentSkeletons, EveryFigureLoadsWithItsAnimationsAndPictures) {
  const std::string root = skeleton_test::sourceContent();
  const std::string manifest = readAll(root + "generator/manifest.txt");
  engine::FileUtils::instance().setContentRoot(root);
  int figures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json" || !fs::exists(fs::path(entry.path()).replace_extension(".atlas")))
      continue;
    std::string json = fs::relative(entry.path(), root).string();
    std::string atlas = fs::path(json).replace_extension(".atlas").string();
    auto data = engine::spine::loadSkeletonData(json, atlas, 1.f);
    // A figure that does not load ends the whole test, so the figures after it are not reported in
    // that run.
    ASSERT_TRUE(data) << json;
    ++figures;
    // The upgrade dialog's panel highlight plays "animation"; every other figure "idle".
    EXPECT_TRUE(data->findAnimation(json == "spine/mianban/mianban.json" ? "animation" : "idle")) << json;
    // rfind with position 0 can match only at the very start, which makes it a test for the folder
    // prefix.
    bool enemy = json.rfind("skeleton/enemy/", 0) == 0 || json.rfind("skeleton/boss/", 0) == 0;
    if (enemy) {
      ASSERT_TRUE(data->findAnimation("attack")) << json;
      EXPECT_TRUE(attacksAndCompletes(*data, "attack")) << json;
      EXPECT_TRUE(data->findEvent("attack")) << json;
      // findBone gives an index, so 0 is a valid find and a negative value means there is no such
      // bone.
      EXPECT_GE(data->findBone("gun_bone"), 0) << json;
      // The parts the game hides by their bones' scale have bones of their own.
      for (const char* part : {"light", "shandianbo"}) {
        int slot = data->findSlot(part);
        ASSERT_GE(slot, 0) << json << " " << part;
        int bone = data->slots[slot].bone;
        // Scale on a bone reaches each slot attached to it, so hiding one of these parts would
        // also hide a slot sharing its bone.
        for (const auto& other : data->slots) {
          if (other.name != part) {
            EXPECT_NE(other.bone, bone) << json << " " << part << " shares with " << other.name;
          }
        }
      }
    }
    // Actors name the animation "atk", but the event it has to fire is still "attack".
    if (json.rfind("skeleton/actor/", 0) == 0) {
      ASSERT_TRUE(data->findAnimation("atk")) << json;
      EXPECT_TRUE(attacksAndCompletes(*data, "atk")) << json;
    }
    for (const auto& page : data->atlas->pages()) EXPECT_TRUE(generated(manifest, page.path)) << page.path;
  }
  EXPECT_GE(figures, 27);
}

TEST(ContentSkeletons, EveryArmatureLoadsAndItsDisplaysAreDrawn) {
  const std::string root = skeleton_test::sourceContent();
  const std::string manifest = readAll(root + "generator/manifest.txt");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".ExportJson") continue;
    // The trailing slash lets a display name be appended directly: for
    // skeleton/emitter/paoAnimation.ExportJson the folder is "skeleton/emitter/".
    std::string folder = fs::relative(entry.path().parent_path(), root).string() + "/";
    auto file = engine::armature::readArmatureJson(readAll(entry.path()), folder);
    ASSERT_TRUE(file) << entry.path();
    ++files;
    // Each display of each bone is looked up in the manifest as a picture in the armature file's
    // own folder.
    for (const auto& a : file->armatures)
      for (const auto& b : a.bones)
        for (const auto& d : b.displays) EXPECT_TRUE(generated(manifest, folder + d.name)) << folder + d.name;
  }
  EXPECT_GE(files, 2);
  // These two files are read again by name for the movements they must have. Only movements are
  // looked at, so the folder can stay empty.
  auto turret = engine::armature::readArmatureJson(readAll(root + "skeleton/emitter/paoAnimation.ExportJson"), "");
  ASSERT_TRUE(turret);
  EXPECT_TRUE(turret->animations[0].findMovement("attack"));
  auto bullet = engine::armature::readArmatureJson(readAll(root + "skeleton/bullet/fireball.ExportJson"), "");
  ASSERT_TRUE(bullet);
  EXPECT_TRUE(bullet->animations[0].findMovement("attack01"));
}
