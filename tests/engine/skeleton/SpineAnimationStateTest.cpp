// Tracks, queueing, mixing and the order of the listeners.

#include "engine/skeleton/SpineAnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SpineSkeleton.h"
#include "tests/engine/skeleton/SpineFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine::spine;

namespace {

// Steps of 1/8 s keep the times exact.
constexpr float kStep = 0.125f;

class SpineState : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each report names what getCurrent(0) shows at that moment.
    state.setStartListener([this](int t) { note("start", t); });
    state.setEndListener([this](int t) { note("end", t); });
    state.setCompleteListener([this](int t, int loops) { note("complete" + std::to_string(loops), t); });
    state.setEventListener([this](int t, const Event& e) { note("event " + e.data->name + " " + e.stringValue, t); });
  }
  void note(const std::string& what, int track) {
    TrackEntry* cur = state.getCurrent(track);
    reports.push_back(what + "@" + (cur ? cur->animationName() : "none") + " t" + std::to_string(track));
  }
  // One frame as a skeleton node runs it.
  void frame(float dt = kStep) {
    state.update(dt);
    state.apply(skeleton);
    skeleton.updateWorldTransform();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  std::vector<std::string> take() {
    std::vector<std::string> r;
    r.swap(reports);
    return r;
  }

  const SkeletonData& data = skeleton_test::monster();
  Skeleton skeleton{data};
  AnimationState state{data};
  std::vector<std::string> reports;
};

using Reports = std::vector<std::string>;

}  // namespace

TEST_F(SpineState, ReplacingReportsEndWhileTheOldIsStillCurrentThenStart) {
  state.setAnimation(0, "idle", true);
  EXPECT_EQ(take(), (Reports{"start@idle t0"}));
  frames(2);
  state.setAnimation(0, "atk", false);
  EXPECT_EQ(take(), (Reports{"end@idle t0", "start@atk t0"}));
  EXPECT_EQ(state.getCurrent(0)->animationName(), "atk");
}

TEST_F(SpineState, EventsAndCompleteComeAtTheirFramesThenTheQueuedEntryTakesOver) {
  state.setAnimation(0, "atk", false);
  state.addAnimation(0, "idle", true, 0.f);
  take();
  frame();  // 0.125
  EXPECT_TRUE(take().empty());
  frame();  // 0.25: the particle key
  EXPECT_EQ(take(), (Reports{"event particle particle(particle/enemy_spark.plist,0,20)@atk t0"}));
  frame();  // 0.375
  frame();  // 0.5: the attack key
  EXPECT_EQ(take(), (Reports{"event attack @atk t0"}));
  frames(3);  // 0.875
  EXPECT_TRUE(take().empty());
  frame();  // 1.0: the end, still atk's frame
  EXPECT_EQ(take(), (Reports{"complete1@atk t0"}));
  EXPECT_EQ(state.getCurrent(0)->animationName(), "atk");
  frame();  // the queued idle follows
  EXPECT_EQ(take(), (Reports{"end@atk t0", "start@idle t0"}));
  EXPECT_FLOAT_EQ(state.getCurrent(0)->time, kStep);  // it began exactly at atk's end
}

TEST_F(SpineState, LoopsCompleteOnceEachWithTheirCount) {
  state.setAnimation(0, "attack", true);  // 0.5 s, an attack key at 0.25
  take();
  frames(12);  // 1.5 s: three loops
  EXPECT_EQ(take(), (Reports{"event attack @attack t0", "complete1@attack t0", "event attack @attack t0",
                             "complete2@attack t0", "event attack @attack t0", "complete3@attack t0"}));
}

TEST_F(SpineState, AnEndedEntryHoldsItsLastPoseAndStaysCurrent) {
  state.setAnimation(0, "attack", false);
  frames(10);
  ASSERT_TRUE(state.getCurrent(0));
  EXPECT_EQ(state.getCurrent(0)->animationName(), "attack");
  EXPECT_EQ(take(), (Reports{"start@attack t0", "event attack @attack t0", "complete1@attack t0"}));
  EXPECT_NEAR(skeleton.findBone("body")->local.rotation, 90.f, 1e-4);
  state.clearTrack(0);
  EXPECT_EQ(take(), (Reports{"end@attack t0"}));
  EXPECT_EQ(state.getCurrent(0), nullptr);
}

TEST_F(SpineState, QueueingOnAnEmptyTrackStartsAtOnce) {
  TrackEntry* atk = state.addAnimation(0, "atk", false, 3.f);
  ASSERT_TRUE(atk);
  EXPECT_EQ(state.getCurrent(0), atk);
  EXPECT_EQ(take(), (Reports{"start@atk t0"}));
}

TEST_F(SpineState, QueuedEntriesWaitForTheirDelayInTheTimeOfTheEntryBefore) {
  state.setAnimation(0, "idle", true);
  state.addAnimation(0, "attack", false, 0.25f);  // a quarter second into idle
  state.addAnimation(0, "atk", false, 0.f);       // after attack's half second
  take();
  frames(3);
  EXPECT_EQ(state.getCurrent(0)->animationName(), "attack");
  EXPECT_EQ(take(), (Reports{"end@idle t0", "start@attack t0"}));
  EXPECT_FLOAT_EQ(state.getCurrent(0)->time, kStep);  // it began at idle's 0.25
  frames(3);  // attack reaches its end at 0.5
  EXPECT_EQ(state.getCurrent(0)->animationName(), "attack");
  frame();
  EXPECT_EQ(state.getCurrent(0)->animationName(), "atk");
  EXPECT_FLOAT_EQ(state.getCurrent(0)->time, kStep);
}

TEST_F(SpineState, SetAnimationDropsTheQueueSilently) {
  state.setAnimation(0, "idle", true);
  state.addAnimation(0, "atk", false, 0.f);
  take();
  state.setAnimation(0, "attack", false);
  frames(12);
  EXPECT_EQ(state.getCurrent(0)->animationName(), "attack");
  for (const std::string& r : take()) EXPECT_EQ(r.find("atk"), std::string::npos) << r;
}

TEST_F(SpineState, ListenersMayQueueFromCompleteAndReplaceFromEvents) {
  // As a script does: on complete of an attack, queue idle.
  state.setCompleteListener([this](int track, int) {
    note("complete", track);
    state.addAnimation(track, "idle", true, 0.f);
  });
  // On the attack event, restart the attack: the replaced entry reports nothing more.
  int restarts = 0;
  state.setEventListener([&](int track, const Event& e) {
    note("event " + e.data->name, track);
    if (e.data->name == "attack" && restarts++ == 0) state.setAnimation(track, "attack", false);
  });
  state.setAnimation(0, "attack", false);
  take();
  frames(2);  // 0.25: the event replaces the entry
  EXPECT_EQ(take(), (Reports{"event attack@attack t0", "end@attack t0", "start@attack t0"}));
  frames(4);  // the new entry: its event at 0.25, its end at 0.5
  EXPECT_EQ(take(), (Reports{"event attack@attack t0", "complete@attack t0"}));
  frame();
  EXPECT_EQ(take(), (Reports{"end@attack t0", "start@idle t0"}));
}

TEST_F(SpineState, QueueingFromAnEndListenerFollowsTheEntryTakingOver) {
  bool queued = false;
  state.setEndListener([&](int track) {
    note("end", track);
    if (!queued) {
      queued = true;
      state.addAnimation(track, "attack", false, 0.f);  // after the incoming atk, not the outgoing idle
    }
  });
  state.setAnimation(0, "idle", true);
  state.setAnimation(0, "atk", false);
  take();
  frames(9);  // atk ends at 1.0, then attack follows
  EXPECT_EQ(state.getCurrent(0)->animationName(), "attack");
  Reports r = take();
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(Reports(r.end() - 3, r.end()), (Reports{"complete1@atk t0", "end@atk t0", "start@attack t0"}));
}

TEST_F(SpineState, MixingCrossFadesOverTheMixDuration) {
  state.setMix("attack", "atk", 0.5f);
  state.setAnimation(0, "attack", false);
  frame(0.25f);  // attack at its peak: body local rotation 90 - 20
  ASSERT_NEAR(skeleton.findBone("body")->local.rotation, 70.f, 1e-4);
  state.setAnimation(0, "atk", false);
  frame(0.25f);  // attack at 0.5 (90); atk at 0.25 (75); half way through the mix
  EXPECT_NEAR(skeleton.findBone("body")->local.rotation, 82.5f, 1e-3);
  frame(0.25f);  // the mix is over: atk alone at 0.5
  EXPECT_NEAR(skeleton.findBone("body")->local.rotation, 60.f, 1e-3);
}

TEST_F(SpineState, TimeScalesMultiply) {
  state.timeScale = 2.f;
  TrackEntry* e = state.setAnimation(0, "atk", false);
  e->timeScale = 0.5f;
  frame(0.25f);
  EXPECT_FLOAT_EQ(e->time, 0.25f);
  state.timeScale = 0.f;  // stopped: nothing moves
  frame(1.f);
  EXPECT_FLOAT_EQ(e->time, 0.25f);
}

TEST_F(SpineState, TracksAreAppliedLowestFirst) {
  state.setAnimation(0, "idle", true);
  state.setAnimation(1, "atk", false);
  frame(0.25f);
  EXPECT_NEAR(skeleton.findBone("body")->local.rotation, 75.f, 1e-3);  // track 1 wins on the same bone
  EXPECT_EQ(state.getCurrent(1)->animationName(), "atk");
  EXPECT_EQ(state.getCurrent(5), nullptr);
}

TEST_F(SpineState, UnknownAnimationsAreRefusedWithALogLine) {
  testing_support::LogCapture log;
  EXPECT_EQ(state.setAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.addAnimation(0, "dance", true, 0.f), nullptr);
  EXPECT_EQ(state.setAnimation(-1, "idle", true), nullptr);
  EXPECT_EQ(state.getCurrent(0), nullptr);
  EXPECT_TRUE(log.contains("dance"));
  EXPECT_TRUE(take().empty());
}
