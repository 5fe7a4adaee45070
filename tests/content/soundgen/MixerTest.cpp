// A rendered loop plays on through its seam as the piece would, levelling
// holds its targets, and the same sources always give the same sound.

#include <gtest/gtest.h>

#include <cmath>

#include "Analysis.h"
#include "Catalogue.h"
#include "Encoders.h"
#include "Mixer.h"

using namespace soundgen;

namespace {

// A two-bar track whose last notes ring past the loop's end, written `times`
// over; its instruments have no noise, so each copy sounds the same.
Track ringingOver(int times) {
  Track t;
  t.bpm = 120;
  t.bars = 2 * times;
  Part& piano = t.add(Timbre::EPiano, 0.5f, 0.4f);
  Part& bell = t.add(Timbre::Bell, 0.4f, 0.3f);
  Part& bass = t.add(Timbre::Bass, 0.5f);
  for (int i = 0; i < times; ++i) {
    piano.play("r:6 A4+C5:2");
    bell.play("E5:7 C6:1");
    bass.play("A2:3 E2:5");
  }
  return t;
}

}  // namespace

TEST(MixerLoop, TailsAndEchoesRunOnFromTheEndIntoTheStart) {
  std::vector<float> once = renderLoop(ringingOver(1));
  std::vector<float> twice = renderLoop(ringingOver(2));
  ASSERT_EQ(twice.size(), 2 * once.size());
  double worst = 0;
  for (size_t i = 0; i < once.size(); ++i) {
    worst = std::fmax(worst, std::fabs(once[i] - twice[i]));
    worst = std::fmax(worst, std::fabs(once[i] - twice[once.size() + i]));
  }
  // Played twice, the piece is the loop twice: what rings into bar one is there.
  EXPECT_LT(worst, 1e-4);
  EXPECT_LE(seamRatio(once, 2048), 1.0);
}

TEST(MixerLevel, MeetsItsLevelAndNeverReachesTheCeiling) {
  std::vector<float> x(44100);
  for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>((i < 2205 ? 1.0 : 0.05) * std::sin(i * 0.05));
  std::vector<float> loud = x;
  level(loud, 0.05, -12.0, 0.5);
  EXPECT_LT(peak(loud), 0.5);
  EXPECT_GT(peak(loud), 0.3);
  std::vector<float> quiet = x;
  level(quiet, 0.05, -30.0, 0.5);
  EXPECT_NEAR(loudestDb(quiet, 2205), -30.0, 0.3);
  // Below the knee nothing is bent: the quiet tail keeps its shape.
  EXPECT_NEAR(quiet[30000] / quiet[2205 + 100] , x[30000] / x[2205 + 100], 1e-4);
}

TEST(MixerLevel, SilenceStaysSilent) {
  std::vector<float> x(1000, 0.0f);
  level(x, 0.05, -12.0, 0.5);
  EXPECT_EQ(peak(x), 0.0);
}

TEST(Catalogue, TheSameSourcesGiveTheSameFiles) {
  for (const char* name : {"sound/jinbi.ogg", "sound/touch.mp3"}) {
    std::vector<float> a = renderSound(name), b = renderSound(name);
    EXPECT_EQ(a, b) << name;
  }
  std::vector<float> coin = renderSound("sound/jinbi.ogg");
  EXPECT_EQ(encodeOgg(coin, 7, 0.5f), encodeOgg(coin, 7, 0.5f));
  std::vector<float> tick = renderSound("sound/touch.mp3");
  EXPECT_EQ(encodeMp3(tick), encodeMp3(tick));
  EXPECT_TRUE(renderSound("sound/none.ogg").empty());
  EXPECT_EQ(findSound("sound/none.ogg"), nullptr);
}

TEST(MixerLoop, TheSeamMeasureHearsACutThroughANote) {
  auto tone = [](size_t n) {
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) x[i] = static_cast<float>(0.5 * std::sin(2 * 3.14159265358979 * 441.0 * i / 44100.0));
    return x;
  };
  EXPECT_LE(seamRatio(tone(44100), 2048), 1.0);  // whole cycles: the end runs into the start
  EXPECT_GT(seamRatio(tone(44100 - 25), 2048), 5.0);  // half a cycle short: a click
}
