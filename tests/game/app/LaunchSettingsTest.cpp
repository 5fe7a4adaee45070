// What the launch decides from the frame, the configuration, the settings,
// the device and the profile.

#include "game/app/LaunchSettings.h"

#include <cstdlib>
#include <string>

#include "engine/platform/CipherKey.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::ResolutionPolicy;
using engine::Size;

// The policy compares how far the frame stretches the design size on each axis, width scale
// against height scale, and ties go to the height. A 960 x 540 frame on 800 x 480 gives 1.2 and
// 1.125, so the width is fixed; 1600 x 960 gives 2 and 2, so the height is. The empty frame scales
// to 0 on both axes and falls under the same tie rule.
TEST(ResolutionPolicy, FixedWidthOnlyWhenTheFrameIsRelativelyWider) {
  struct Case {
    Size frame, design;
    ResolutionPolicy policy;
  } cases[] = {
      {{1280, 720}, {800, 480}, ResolutionPolicy::FIXED_WIDTH},   // 1.6 > 1.5
      {{1024, 768}, {800, 480}, ResolutionPolicy::FIXED_HEIGHT},  // 1.28 < 1.6
      {{800, 480}, {800, 480}, ResolutionPolicy::FIXED_HEIGHT},   // equal ratios
      {{1600, 960}, {800, 480}, ResolutionPolicy::FIXED_HEIGHT},
      {{960, 540}, {800, 480}, ResolutionPolicy::FIXED_WIDTH},
      {{480, 800}, {800, 480}, ResolutionPolicy::FIXED_HEIGHT},  // portrait
      {{1280, 720}, {1280, 800}, ResolutionPolicy::FIXED_WIDTH},
      {{0, 0}, {800, 480}, ResolutionPolicy::FIXED_HEIGHT},  // no frame yet
  };
  for (const Case& c : cases)
    EXPECT_EQ(resolutionPolicyFor(c.frame, c.design), c.policy) << c.frame.width << " x " << c.frame.height;
}

// One unusable dimension discards the pair as a whole: {800, 0} and {0, 480} both give 800 x 480
// without keeping the good half, and a negative width counts as unusable just like zero.
TEST(DesignSize, AnUnusableConfiguredSizeGivesTheDesignSizeAndALogLine) {
  testing_support::LogCapture log;
  EXPECT_EQ(designSizeFrom(1024, 600), Size(1024, 600));
  EXPECT_EQ(log.lines().size(), 0u);
  for (auto [w, h] : {std::pair<float, float>{0, 0}, {800, 0}, {0, 480}, {-5, 480}}) {
    // Cleared on each pass, so the single expected line belongs to this size and not to an earlier
    // one.
    log.clear();
    EXPECT_EQ(designSizeFrom(w, h), Size(800, 480));
    EXPECT_EQ(log.count("design size"), 1u);
  }
}

// The environment variable and the settings path are both process-wide, so the fixture sets them
// up before each test and clears them after it, whatever the shell running the tests had exported.
class AnalyticsKey : public ::testing::Test {
 protected:
  AnalyticsKey() {
    unsetenv("DRAGON_SHMUP_ANALYTICS_KEY");
    // The members are built before the constructor body runs, so the temporary directory already
    // exists here. The file itself does not: the first check in the test covers a settings path
    // with no file behind it.
    engine::CipherKey::setSettingsFile(dir.path() + "settings.ini");
  }
  ~AnalyticsKey() override {
    unsetenv("DRAGON_SHMUP_ANALYTICS_KEY");
    engine::CipherKey::setSettingsFile("");
  }
  testing_support::TempDir dir;
  testing_support::LogCapture log;
};

TEST_F(AnalyticsKey, ComesFromTheEnvironmentOrTheSettingsFileAndIsNeverLogged) {
  const std::string good = "0123456789abcdef01234567";
  EXPECT_EQ(analyticsKey(), "") << "none set: analytics is off";
  // The key stands on the second line and ends in a carriage return, so the lookup has to go by
  // name and leave the line ending out of the value.
  dir.write("settings.ini", "profile_key=abcdefghijklmnop\nanalytics_key=" + good + "\r\n");
  EXPECT_EQ(analyticsKey(), good);
  setenv("DRAGON_SHMUP_ANALYTICS_KEY", "fedcba9876543210fedcba98", 1);
  EXPECT_EQ(analyticsKey(), "fedcba9876543210fedcba98") << "the environment comes first";
  // A key is exactly 24 lowercase hexadecimal digits. The bad values are, in turn, uppercase, 23
  // digits, 25 digits, one letter past f, and nothing. The settings file still holds a good key
  // throughout, so a variable that is set but malformed turns analytics off and does not fall back
  // to the file.
  for (const char* bad : {"0123456789ABCDEF01234567", "0123456789abcdef0123456", "0123456789abcdef012345678",
                          "0123456789abcdef0123456g", ""}) {
    setenv("DRAGON_SHMUP_ANALYTICS_KEY", bad, 1);
    EXPECT_EQ(analyticsKey(), "") << bad;
  }
  // The capture has run since the fixture was built, so it covers accepted and rejected keys
  // alike. The ten-digit prefix also catches a shortened key and the malformed ones, which start
  // with the same digits.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(good), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("0123456789"), std::string::npos) << line.text;
  }
}

// Other characters are dropped, not replaced, and the rest closes up: the two path steps and the
// slash vanish to leave "etcpasswd", and the two-byte accented letters lose both bytes, leaving
// "t". Input longer than kDeviceIdMax keeps its first kDeviceIdMax characters.
TEST(DeviceId, KeepsOnlyLettersDigitsUnderscoreAndDashWithinItsBound) {
  struct Case {
    std::string raw, kept;
  } cases[] = {
      {"1207ff51112f19f4", "1207ff51112f19f4"},
      {"AB_cd-09", "AB_cd-09"},
      {"a b=c%s%n\n\"d", "abcsnd"},
      {"../../etc/passwd", "etcpasswd"},
      {"", ""},
      {std::string(200, 'x'), std::string(kDeviceIdMax, 'x')},
      {"\xc3\xa9t\xc3\xa9", "t"},
  };
  for (const Case& c : cases) EXPECT_EQ(sanitizedDeviceId(c.raw), c.kept) << c.raw;
}

// The prefix takes 7 characters, so an identifier of 400 is cut to 292 to reach the total of 299.
// An empty identifier still yields the bare prefix.
TEST(DeviceId, TheAnalyticsNameIsVartleAndTheIdentifierWithinThreeHundredCharacters) {
  EXPECT_EQ(analyticsUserName("1207ff51"), "vartle_1207ff51");
  EXPECT_EQ(analyticsUserName(""), "vartle_");
  EXPECT_EQ(analyticsUserName(std::string(400, 'a')).size(), 299u);
}

class SoundSettings : public front_end_test::FrontEnd {
 protected:
  // The music and effects switches posted, in that order.
  std::pair<int, int> switches() {
    // Each call posts one entry to each queue, and front() takes the entry out as it reads it.
    // That is why the sizes are back to 1 on the next call although nothing resets the audio
    // queues in between.
    applySoundSettings(*user());
    EXPECT_EQ(CThreadAudio::m_stopBackgroundMusicqueue.size(), 1u);
    EXPECT_EQ(CThreadAudio::m_stopalleffectqueue.size(), 1u);
    return {CThreadAudio::m_stopBackgroundMusicqueue.front(), CThreadAudio::m_stopalleffectqueue.front()};
  }
};

// The saved effects flag has no say here: {false, true} posts 0 for both switches and {true,
// false} posts 1 for both.
TEST_F(SoundSettings, TheMusicFlagAloneSwitchesMusicAndEffects) {
  EXPECT_EQ(switches(), std::make_pair(1, 1)) << "no settings kept: both on";
  struct Case {
    bool music, effects;
    int on;
  } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 1}, {false, false, 0}};
  for (const Case& c : cases) {
    user()->saveMusicSet(c.music, c.effects, true);
    // Reloading the profile makes the switches come from the saved file and not from values still
    // in memory.
    restartProfile();
    EXPECT_EQ(switches(), std::make_pair(c.on, c.on)) << "music " << c.music << ", effects " << c.effects;
  }
}

}  // namespace
