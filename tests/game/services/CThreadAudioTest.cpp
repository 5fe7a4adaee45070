/*
 * Runs the audio worker thread against a silent engine that records the calls it gets, and
 * compares those records with what was asked for. Requests go through static functions into
 * queues, and the worker started by init takes them out on its own thread. A test therefore has to
 * wait for the worker before it looks at the flags or the recorded calls. Flags and queues are
 * static, so the fixture resets them before and after each test.
 */
#include "game/services/CThreadAudio.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/audio/silent/SilentAudioEngine.h"
#include "tests/support/LogCapture.h"

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

namespace {

// These are the first two calls the worker makes after it starts, and work() leaves them out by
// position.
const std::string kVolumes[] = {"setEffectsVolume 1", "setMusicVolume 0.5"};

class CThreadAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CThreadAudio::resetForTests();
    audio = std::make_shared<engine::SilentAudioEngine>();
    engine::AudioEngine::install(audio);
  }
  void TearDown() override {
    CThreadAudio::resetForTests();
    engine::AudioEngine::install(nullptr);
  }

  // The wait for one more call is only a way to sleep. A call that arrives between the check and
  // the wait would not end it, so the 50 ms limit brings the loop back to check again, up to ten
  // seconds in all.
  void waitForCall(const std::string& call) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!hasCall(call)) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the worker never made the call " << call;
      audio->waitForCalls(audio->calls().size() + 1, 50ms);
    }
  }

  // Posts a marker and waits until the worker has acted on it: the switches and
  // the effects posted before it have been taken by then.
  void settle() {
    // The counter makes each marker new, so the recorded call of an earlier marker can't end the
    // wait too soon.
    static int n = 0;
    std::string marker = "marker" + std::to_string(++n);
    CThreadAudio::preloadEffect(marker.c_str());
    waitForCall("preloadEffect " + marker);
  }

  bool hasCall(const std::string& call) const {
    for (const auto& c : audio->calls())
      if (c == call) return true;
    return false;
  }

  // The calls after the volume set-up, markers left out.
  Calls work() const {
    Calls out;
    auto all = audio->calls();
    // Starts behind the two volume calls. With two calls or fewer the result is empty.
    for (size_t i = 2; i < all.size(); ++i)
      if (all[i].find("marker") == std::string::npos) out.push_back(all[i]);
    return out;
  }

  testing_support::LogCapture log;
  std::shared_ptr<engine::SilentAudioEngine> audio;
};

TEST_F(CThreadAudioTest, EachPassAppliesTheSwitchesThenOneRequestInPriorityOrder) {
  // Queued before the worker starts, so its passes see them all at once.
  CThreadAudio::preloadBackgroundMusic("sound/bossbackground1.ogg");
  CThreadAudio::preloadEffect("sound/jinbi.ogg");
  CThreadAudio::playEffect("sound/a.ogg");
  CThreadAudio::playEffect("sound/b.ogg");
  CThreadAudio::playEffect("sound/c.ogg");
  // In the switch functions 0 means off and 1 means on. Both requests are queued, so the worker
  // has to take them in order, one in each pass.
  CThreadAudio::stopAllEffect(0);
  CThreadAudio::stopAllEffect(1);
  CThreadAudio::playBackgroundMusic("sound/bossbackground0.ogg");

  CThreadAudio::init();
  EXPECT_TRUE(CThreadAudio::m_init);
  // Music preloads are served last, so once this call is seen the requests before it are done and
  // end() can't cut any of them off.
  waitForCall("preloadMusic sound/bossbackground1.ogg");
  CThreadAudio::end();

  Calls all = audio->calls();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0], kVolumes[0]);
  EXPECT_EQ(all[1], kVolumes[1]);
  Calls expected = {
      // pass 1: effects off, music on with the remembered name, the first effect
      "stopAllEffects", "stopMusic release=1", "playMusic sound/bossbackground0.ogg loop=1",
      "playEffect sound/a.ogg loop=0 pitch=1 pan=0 gain=1",
      // pass 2: effects on again (no call), the next effect
      "playEffect sound/b.ogg loop=0 pitch=1 pan=0 gain=1",
      "playEffect sound/c.ogg loop=0 pitch=1 pan=0 gain=1",
      // effects before effect preloads before music preloads
      "preloadEffect sound/jinbi.ogg", "preloadMusic sound/bossbackground1.ogg",
      // leaving: everything stops
      "stopAllEffects", "stopMusic release=1"};
  EXPECT_EQ(work(), expected);
  EXPECT_TRUE(log.contains("thread_task  begin!"));
  EXPECT_TRUE(log.contains("m_stopBackgroundMusicqueue CThreadAudio play music!  MusicName:sound/bossbackground0.ogg"));
  EXPECT_TRUE(log.contains("thread_task  end"));
  // The flag holds the last switch taken, which was on; the stop made on leaving does not set it.
  EXPECT_FALSE(CThreadAudio::stopAllEffects);
}

TEST_F(CThreadAudioTest, EffectsSwitchedOffPostNothingUntilSwitchedOn) {
  CThreadAudio::init();
  CThreadAudio::stopAllEffect(0);
  // playEffect looks at the flag at the moment it is called, and the worker sets that flag.
  // Without this wait off.ogg could still be queued.
  settle();
  EXPECT_TRUE(CThreadAudio::stopAllEffects);
  CThreadAudio::playEffect("sound/off.ogg");
  EXPECT_EQ(CThreadAudio::m_effectqueue.size(), 0u);

  CThreadAudio::stopAllEffect(1);
  settle();
  EXPECT_FALSE(CThreadAudio::stopAllEffects);
  CThreadAudio::playEffect("sound/on.ogg");
  settle();
  // Switching effects on makes no engine call, so the list holds just the stop and the one effect
  // played afterwards.
  Calls expected = {"stopAllEffects", "playEffect sound/on.ogg loop=0 pitch=1 pan=0 gain=1"};
  EXPECT_EQ(work(), expected);
}

TEST_F(CThreadAudioTest, MusicIsRememberedOnceAndRestartsWhenSwitchedOn) {
  CThreadAudio::init();
  CThreadAudio::playBackgroundMusic("sound/start.ogg");
  CThreadAudio::playBackgroundMusic("sound/start.ogg");  // the same name again: nothing
  settle();
  CThreadAudio::stoppBackgroundMusic(0);
  // The worker has to have switched the music off before the next name is given, or that name
  // would be posted for playing.
  settle();
  EXPECT_TRUE(CThreadAudio::stopBackgroundMusic);
  CThreadAudio::playBackgroundMusic("sound/gameboss.ogg");  // music off: only remembered
  EXPECT_EQ(CThreadAudio::m_stopBackgroundMusicqueue.size(), 0u);
  settle();
  CThreadAudio::stoppBackgroundMusic(1);
  settle();
  EXPECT_FALSE(CThreadAudio::stopBackgroundMusic);

  // Starting music always stops the old music first, which gives the stop and play pairs. The
  // single stop in the middle is the switch-off, and the last pair plays the name remembered while
  // music was off.
  Calls expected = {"stopMusic release=1", "playMusic sound/start.ogg loop=1",
                    "stopMusic release=1",
                    "stopMusic release=1", "playMusic sound/gameboss.ogg loop=1"};
  EXPECT_EQ(work(), expected);
  EXPECT_TRUE(log.contains("m_stopBackgroundMusicqueue CThreadAudio stop music!"));
}

TEST_F(CThreadAudioTest, NullNamesAreIgnoredAndTheMusicPlaysOn) {
  CThreadAudio::init();
  CThreadAudio::playBackgroundMusic("sound/start.ogg");
  settle();
  CThreadAudio::playEffect(nullptr);
  CThreadAudio::preloadEffect(nullptr);
  CThreadAudio::preloadBackgroundMusic(nullptr);
  CThreadAudio::playBackgroundMusic(nullptr);
  settle();
  // Asking for the current music again does nothing. If the null name had replaced the remembered
  // one, this call would add another stop and play.
  CThreadAudio::playBackgroundMusic("sound/start.ogg");  // still the music last asked for
  settle();
  EXPECT_EQ(work(), (Calls{"stopMusic release=1", "playMusic sound/start.ogg loop=1"}));
}

TEST_F(CThreadAudioTest, MusicSwitchedOnWithNoMusicAskedForPlaysNothing) {
  CThreadAudio::init();
  CThreadAudio::stoppBackgroundMusic(1);
  settle();
  // Switching on still makes the stop that precedes playing, but with no remembered name no play
  // follows.
  EXPECT_EQ(work(), Calls{"stopMusic release=1"});
}

// Without a worker there is nobody to take an end request, so none is posted and the call returns.
TEST_F(CThreadAudioTest, EndBeforeInitDoesNothing) {
  CThreadAudio::end();
  EXPECT_FALSE(CThreadAudio::m_init);
  EXPECT_EQ(CThreadAudio::m_endnotifty.size(), 0u);
  EXPECT_TRUE(audio->calls().empty());
}

TEST_F(CThreadAudioTest, EndWithAStoppedWorkerGivesUpAfterItsChecksAndNothingRestarts) {
  CThreadAudio::init();
  settle();
  CThreadAudio::end();
  EXPECT_EQ(CThreadAudio::m_endnotifty.size(), 0u) << "the running worker took the request";
  size_t callsAfterFirstEnd = audio->calls().size();

  auto started = std::chrono::steady_clock::now();
  CThreadAudio::end();
  auto waited = std::chrono::steady_clock::now() - started;
  // Fifty checks 20 ms apart have at least 49 pauses between them, which gives a lower bound of
  // 980 ms.
  EXPECT_GE(waited, 49 * 20ms) << "all fifty checks were made";
  EXPECT_EQ(CThreadAudio::m_endnotifty.size(), 1u) << "nobody took the second request";

  CThreadAudio::init();  // once started, never started again
  CThreadAudio::playEffect("sound/late.ogg");
  // Effects are still switched on, so the request is queued, but with no worker running it stays
  // there and the engine gets no call.
  EXPECT_EQ(CThreadAudio::m_effectqueue.size(), 1u);
  EXPECT_EQ(audio->calls().size(), callsAfterFirstEnd);
  EXPECT_EQ(log.count("thread_task  begin!"), 1u);
}

}  // namespace

TEST(CThreadAudioExit, AWorkerNobodyEndedIsStoppedWhenTheProcessExits) {
  // A thread still joinable when the process tears down its statics would abort it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 3 tells a normal exit from an abort. The pattern is matched against what the child
  // writes to stderr, so the worker must have reached its closing log line before the process
  // ended.
  EXPECT_EXIT(
      {
        CThreadAudio::init();
        CThreadAudio::playEffect("sound/touch.mp3");
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "thread_task  end");
}
