// The music as heard: no two tracks share a key or a tempo; and every part
// of a composition fills its loop exactly.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Analysis.h"
#include "Catalogue.h"
#include "Decode.h"
#include "tests/support/ContentFolders.h"

namespace {

struct Heard {
  std::string name;
  soundgen::Track written;
  std::vector<float> samples;
};

std::vector<Heard> hearTracks() {
  const std::string root = testing_support::builtContentDir();
  std::vector<Heard> out;
  for (const soundgen::SoundInfo& s : soundgen::catalogue())
    if (s.loop) out.push_back({s.name, *soundgen::trackOf(s.name), decodeSound(root + "/" + s.name)});
  return out;
}

}  // namespace

// Each track is heard at its own tempo and in its own key: its onsets line up
// on its written beat more sharply than on any other track's, and its pitches
// fit its written key better than any other track's.
TEST(Music, NoTwoTracksShareAKeyOrATempo) {
  std::vector<Heard> tracks = hearTracks();
  ASSERT_EQ(tracks.size(), 5u);
  for (const Heard& h : tracks) {
    SCOPED_TRACE(h.name);
    ASSERT_FALSE(h.samples.empty());
    const std::array<double, 12> chroma = pitchClasses(h.samples);
    const double ownPulse = pulseStrength(h.samples, 60.0 / h.written.bpm);
    const double ownFit = keyFit(chroma, h.written.tonic, h.written.minor);
    EXPECT_GT(ownPulse, 1.3) << "no clear beat at " << h.written.bpm << " bpm";
    for (const Heard& other : tracks) {
      if (other.name == h.name) continue;
      EXPECT_GT(ownPulse, 1.15 * pulseStrength(h.samples, 60.0 / other.written.bpm)) << "as steady at the tempo of " << other.name;
      EXPECT_GT(ownFit, keyFit(chroma, other.written.tonic, other.written.minor)) << "as much in the key of " << other.name;
    }
  }
}

TEST(Music, EveryPartFillsItsLoopExactly) {
  for (const soundgen::SoundInfo& s : soundgen::catalogue()) {
    if (!s.loop) continue;
    soundgen::Track t = *soundgen::trackOf(s.name);
    EXPECT_EQ(t.frames(), s.frames);
    for (size_t p = 0; p < t.parts.size(); ++p) {
      const soundgen::Part& part = t.parts[p];
      EXPECT_NEAR(part.cursor, t.beats(), 1e-9) << s.name << " part " << p << " is written for the wrong length";
      for (const soundgen::Note& n : part.notes) EXPECT_LT(n.beat, t.beats()) << s.name << " part " << p;
    }
  }
}
