// Feeds arbitrary bytes to the skeleton loaders: as a Spine atlas, as Spine
// skeleton JSON over a fixed atlas (then posed and animated), and as an
// armature file (then every movement played). Bad input must be refused,
// never crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/ArmatureJson.h"
#include "engine/skeleton/SpineAnimationState.h"
#include "engine/skeleton/SpineJson.h"
#include "engine/skeleton/SpineSkeleton.h"

namespace {

const char* kAtlas =
    "page.png\nsize: 64,64\nbody\n  xy: 0, 0\n  size: 16, 16\nhead\n  rotate: true\n  xy: 16, 0\n  size: 8, 16\n";

// Each animation is set looping on track 0 and then queued unlooped behind itself, so the change
// from one entry to the next is exercised as well. Eight steps of 0.3 advance the state by 2.4 in
// all for each animation, and the one skeleton keeps its pose from one animation to the next.
void animate(const engine::spine::SkeletonData& data) {
  engine::spine::Skeleton skeleton(data);
  engine::spine::AnimationState state(data);
  int events = 0;
  state.setEventListener([&](int, const engine::spine::Event&) { ++events; });
  for (const auto& a : data.animations) {
    state.setAnimation(0, a->name(), true);
    state.addAnimation(0, a->name(), false, 0.f);
    for (int i = 0; i < 8; ++i) {
      state.update(0.3f);
      state.apply(skeleton);
      skeleton.updateWorldTransform();
    }
  }
}

void play(const engine::armature::ArmatureFile& file) {
  for (const auto& armature : file.armatures) {
    // The pointer stays null when no animation shares the armature's name, so the player is also
    // run without animation data. With several of the same name the last one wins.
    const engine::armature::AnimationData* animation = nullptr;
    for (const auto& a : file.animations)
      if (a.name == armature.name) animation = &a;
    engine::ArmatureAnimation player(nullptr, armature, animation);
    int reports = 0;
    player.setFrameEventCallFunc([&](engine::ArmatureBone*, const std::string&, int, int) { ++reports; });
    player.setMovementEventCallFunc([&](engine::Armature*, engine::MovementEventType, const std::string&) { ++reports; });
    for (int m = 0; m < player.getMovementCount(); ++m) {
      // The two extra arguments vary with the index to cover their combinations: movement 4 gets 0
      // and 0, movement 5 gets 1 and 1, and movement 0 gets -1 and 0.
      player.playWithIndex(m, m % 3 - 1, m % 2);
      for (int i = 0; i < 6; ++i) player.update(0.2f);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // The initialiser of a static runs once, on the first input, so logging is switched off a single
  // time and not on every call.
  static bool quiet = [] {
    engine::setLogToStderr(false);
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(bytes), size);
  engine::spine::Atlas::parse(text, "");
  // The fixed atlas is parsed afresh for every input, so no run depends on what an earlier one
  // did. Refused input gives a result that tests false, and posing is skipped.
  if (auto data = engine::spine::readSkeletonJson(text, engine::spine::Atlas::parse(kAtlas, ""), 1.f)) animate(*data);
  if (auto file = engine::armature::readArmatureJson(text, "")) play(*file);
  return 0;
}
