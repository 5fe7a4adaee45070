/*
 * Plays generated sound files through the SDL backend and checks what it reports as playing and
 * what it logs. The fixture opens a new engine for each test, over a freshly set content root, and
 * drops it afterwards. Mixing goes on in real time, so a sound's natural end is polled for, while
 * starts and stops are checked straight after the call.
 */
#include "engine/audio/sdl/SdlAudioEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/LogCapture.h"

using engine::FileUtils;
using engine::SdlAudioEngine;
using namespace std::chrono_literals;

namespace {

// The real backend on SDL's dummy driver, which mixes into nothing, over the
// generated content pack.
class SdlAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string content = testing_support::builtContentDir();
    // A failed assertion here skips the test body but not TearDown, which copes with an audio
    // pointer that is still null.
    ASSERT_TRUE(std::filesystem::is_directory(content)) << content;
    // Must come before open(), since SDL picks its driver when audio is initialised. The last
    // argument overrides a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FileUtils::instance().reset();
    FileUtils::instance().setContentRoot(content);
    audio = SdlAudioEngine::open();
    ASSERT_NE(audio, nullptr);
  }
  void TearDown() override {
    audio.reset();
    FileUtils::instance().reset();
  }

  // Polls until the condition holds, so a passing test waits no longer than needed; five seconds
  // bounds a failing one.
  bool eventually(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  testing_support::LogCapture log;
  std::shared_ptr<SdlAudioEngine> audio;
};

TEST_F(SdlAudioEngineTest, PlaysGeneratedOggAndMp3EffectsUntilStopped) {
  audio->setEffectsVolume(1.0f);
  // Both effects loop, so neither can run out before the count is read.
  audio->playEffect("sound/mobs_dead.ogg", true, 1.0f, 0.5f, 1.0f);
  audio->playEffect("sound/touch.mp3", true, 1.0f, -1.0f, 0.5f);
  EXPECT_EQ(audio->playingEffectCount(), 2);
  audio->stopAllEffects();
  EXPECT_EQ(audio->playingEffectCount(), 0);
  EXPECT_FALSE(log.contains("cannot")) << "both formats decode";
}

TEST_F(SdlAudioEngineTest, AShortEffectPlayedOnceEnds) {
  audio->preloadEffect("sound/start.ogg");
  audio->playEffect("sound/start.ogg", false, 1.0f, 0.0f, 1.0f);
  EXPECT_EQ(audio->playingEffectCount(), 1);
  EXPECT_TRUE(eventually([&] { return audio->playingEffectCount() == 0; }));
}

TEST_F(SdlAudioEngineTest, MusicPlaysLoopedFromAPreloadAndStops) {
  audio->setMusicVolume(0.5f);
  audio->preloadMusic("sound/bossbackground1.ogg");
  audio->playMusic("sound/bossbackground1.ogg", true);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->playMusic("sound/gameboss.ogg", true);  // another track replaces it
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->stopMusic(true);
  EXPECT_FALSE(audio->isMusicPlaying());
  // The track was released by stopMusic(true), so playing it again has to work without a preload.
  audio->playMusic("sound/gameboss.ogg", true);  // released data is loaded again
  EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(SdlAudioEngineTest, MissingSoundsAreLoggedOnceAndPlayNothing) {
  audio->playEffect("sound/none.ogg", false, 1.0f, 0.0f, 1.0f);
  audio->playEffect("sound/none.ogg", false, 1.0f, 0.0f, 1.0f);
  audio->playMusic("sound/none.mp3", true);
  EXPECT_EQ(audio->playingEffectCount(), 0);
  EXPECT_FALSE(audio->isMusicPlaying());
  // The effect is asked for twice but logged once; the missing music file gets its own line.
  EXPECT_EQ(log.count("sound not found: sound/none.ogg"), 1u);
  EXPECT_EQ(log.count("sound not found: sound/none.mp3"), 1u);
}

}  // namespace
