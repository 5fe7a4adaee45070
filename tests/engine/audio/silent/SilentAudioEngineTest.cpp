/*
 * Checks the backend that makes no sound and writes down its calls as text, and the process-wide
 * slot that holds the current backend. The text form lets a test compare a whole run of calls at
 * once, and waiting on the number of calls covers those made by other threads.
 */
#include "engine/audio/silent/SilentAudioEngine.h"

#include <gtest/gtest.h>

#include <thread>

using engine::AudioEngine;
using engine::SilentAudioEngine;
using namespace std::chrono_literals;

TEST(SilentAudioEngine, RecordsEveryCallInOrder) {
  SilentAudioEngine audio;
  audio.setEffectsVolume(1.0f);
  audio.setMusicVolume(0.5f);
  audio.playEffect("sound/touch.mp3", false, 1.0f, -0.25f, 0.75f);
  audio.preloadEffect("sound/mobs_dead.ogg");
  audio.preloadMusic("sound/bossbackground0.ogg");
  audio.playMusic("sound/bossbackground0.ogg", true);
  audio.stopMusic(true);
  audio.stopAllEffects();
  // Booleans are written as 0 or 1, and floats without trailing zeros.
  std::vector<std::string> expected = {
      "setEffectsVolume 1",
      "setMusicVolume 0.5",
      "playEffect sound/touch.mp3 loop=0 pitch=1 pan=-0.25 gain=0.75",
      "preloadEffect sound/mobs_dead.ogg",
      "preloadMusic sound/bossbackground0.ogg",
      "playMusic sound/bossbackground0.ogg loop=1",
      "stopMusic release=1",
      "stopAllEffects",
  };
  EXPECT_EQ(audio.calls(), expected);
}

TEST(SilentAudioEngine, WaitSeesCallsFromAnotherThreadAndGivesUpWhenNoneCome) {
  SilentAudioEngine audio;
  std::thread other([&] { audio.stopAllEffects(); });
  // The count is a total since construction, so this holds whether the call came before or during
  // the wait.
  EXPECT_TRUE(audio.waitForCalls(1, 5s));
  other.join();
  // One call is recorded and two are asked for, so the wait runs out after 10 ms.
  EXPECT_FALSE(audio.waitForCalls(2, 10ms));
}

TEST(AudioEngine, InstallReplacesTheBackendAndNullRestoresASilentOne) {
  auto first = AudioEngine::instance();
  ASSERT_NE(dynamic_cast<SilentAudioEngine*>(first.get()), nullptr);

  auto mine = std::make_shared<SilentAudioEngine>();
  AudioEngine::install(mine);
  EXPECT_EQ(AudioEngine::instance(), mine);

  AudioEngine::install(nullptr);
  auto restored = AudioEngine::instance();
  EXPECT_NE(restored, mine);
  EXPECT_NE(dynamic_cast<SilentAudioEngine*>(restored.get()), nullptr);
}
