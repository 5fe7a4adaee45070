// The built pack's sounds, decoded as a player's machine decodes them: each
// has its declared length, stays under full scale, loops without a click and
// sits at a level that neither clips nor drowns the music.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Analysis.h"
#include "Catalogue.h"
#include "Decode.h"
#include "tests/support/ContentFolders.h"

using soundgen::SoundInfo;

namespace {

std::string builtPath(const std::string& name) {
  return testing_support::builtContentDir() + "/" + name;
}

std::vector<std::string> names(bool loops) {
  std::vector<std::string> out;
  for (const SoundInfo& s : soundgen::catalogue())
    if (s.loop == loops) out.push_back(s.name);
  return out;
}

// GoogleTest accepts only letters, digits and underscores in these names, so "sound/jinbi.ogg"
// becomes "jinbi_ogg". A name without a slash is kept whole, since npos + 1 wraps to 0.
std::string caseName(const testing::TestParamInfo<std::string>& info) {
  std::string n = info.param.substr(info.param.find('/') + 1);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

class SoundFile : public testing::TestWithParam<std::string> {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use info and
  // samples.back() without checking them again.
  void SetUp() override {
    info = soundgen::findSound(GetParam());
    ASSERT_NE(info, nullptr);
    samples = decodeSound(builtPath(GetParam()));
    ASSERT_FALSE(samples.empty()) << "cannot decode " << builtPath(GetParam());
  }
  const SoundInfo* info = nullptr;
  std::vector<float> samples;
};

// Separate fixture types let loops and effects each have their own tests and their own list of
// files.
class MusicFile : public SoundFile {};
class EffectFile : public SoundFile {};

const size_t kEffectWindow = static_cast<size_t>(soundgen::kEffectWindow * soundgen::kSampleRate);

}  // namespace

TEST_P(MusicFile, DecodesToItsLoopLengthOfAtLeastAMinute) {
  // The match is exact: padding left over from encoding would be heard as a gap on every repeat.
  EXPECT_EQ(samples.size(), info->frames);
  EXPECT_GE(samples.size(), 60u * soundgen::kSampleRate);
}

// -1 dBFS is 10^(-1/20), about 0.891.
TEST_P(MusicFile, PeaksStayBelowFullScale) { EXPECT_LT(peak(samples), 0.891) << "above -1 dBFS"; }

// The step across the seam may be at most half the largest step found within 2048 samples of
// either end.
TEST_P(MusicFile, EndJoinsItsStartWithoutAStep) { EXPECT_LE(seamRatio(samples, 2048), 0.5); }

TEST_P(MusicFile, PlaysAtTheMusicLevel) { EXPECT_NEAR(rmsDb(samples), soundgen::kMusicRmsDb, 1.0); }

TEST_P(EffectFile, DecodesToItsDeclaredLength) { EXPECT_EQ(samples.size(), info->frames); }

TEST_P(EffectFile, IsShortAndEndsInSilence) {
  EXPECT_LE(samples.size(), static_cast<size_t>(1.0 * soundgen::kSampleRate));
  EXPECT_LT(std::fabs(samples.back()), 0.01f);
}

// Lossy coding can shift peaks, so the ceiling gets a tenth of slack. The loudest window, not the
// whole file, is compared with the music's RMS, so a silent tail does not lower the result.
TEST_P(EffectFile, NeitherClipsNorDrownsTheMusic) {
  EXPECT_LT(peak(samples), soundgen::kEffectCeiling * 1.1) << "above the effects' ceiling";
  double loudest = loudestDb(samples, kEffectWindow);
  EXPECT_LE(loudest, soundgen::kMusicRmsDb + 6.0) << "louder than the music by more than 6 dB";
  EXPECT_GE(loudest, soundgen::kMusicRmsDb - 6.0) << "lost under the music";
}

// The lists come from the catalogue, so a sound added there gets its cases without a change here.
INSTANTIATE_TEST_SUITE_P(Music, MusicFile, testing::ValuesIn(names(true)), caseName);
INSTANTIATE_TEST_SUITE_P(Effects, EffectFile, testing::ValuesIn(names(false)), caseName);
