// Note lists, chord patterns and drum bars turn into the notes they write,
// and a mistyped source stops the build with the token that is wrong.

#include <gtest/gtest.h>

#include <stdexcept>

#include "Score.h"

using namespace soundgen;

namespace {

struct Expected {
  double beat, beats;
  int pitch;
};

// The ASSERT leaves only this helper, before a short note list could be indexed past its end; the
// calling test carries on.
void expectNotes(const Part& p, const std::vector<Expected>& expected) {
  ASSERT_EQ(p.notes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(p.notes[i].beat, expected[i].beat);
    EXPECT_DOUBLE_EQ(p.notes[i].beats, expected[i].beats);
    EXPECT_EQ(p.notes[i].pitch, expected[i].pitch);
  }
}

}  // namespace

// Numbers are 12 * (octave + 1) plus the semitone above C, so F#3 is 12 * 4 + 6 = 54. Accidentals
// may cross the octave: Cb4 is 60 - 1 = 59, and B#3 lands on C4's 60. A name that does not parse
// gives -1.
TEST(ScorePitch, NamesGiveMidiNumbers) {
  struct Case {
    const char* name;
    int pitch;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"Cb4", 59}, {"B#3", 60}, {"C0", 12},
               {"H4", -1}, {"C", -1}, {"C#", -1}, {"C44", -1}, {"c4", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(pitchOf(c.name), c.pitch) << c.name;
}

TEST(ScoreNotes, ListsChordsAndRestsFollowOneAnother) {
  Part p;
  // The rest puts A4 at beat 2 and the chord at 3, its two notes sharing one start. The bar line
  // takes no time; r:1.5 then moves the cursor from 3.5 to 5, where G4 sounds until 7.
  p.rest(2).play("A4:1 C5+E5:0.5 | r:1.5\nG4:2", 0.5f);
  expectNotes(p, {{2, 1, 69}, {3, 0.5, 72}, {3, 0.5, 76}, {5, 2, 67}});
  EXPECT_DOUBLE_EQ(p.cursor, 7);
  EXPECT_FLOAT_EQ(p.notes[0].velocity, 0.5f);
}

TEST(ScoreNotes, ChordPatternsFollowTheProgression) {
  Part p;
  // Roots in the octave from A2 (45): Am on A2, F on F3, C#dim on C#3.
  p.overChords("Am F C#dim", "t0:1 t2+t4:1 7:0.5 -12:0.5", 45);
  // The pattern lasts 3 beats and repeats for each chord. A "t" step counts chord tones and wraps
  // into the next octave: for Am, t2 is 45 + 7 = 52 and t4 is 45 + 12 + 3 = 60. A bare number is
  // semitones from the root whatever the chord, so over C#dim t2 gives 55 but 7 gives 56.
  expectNotes(p, {{0, 1, 45}, {1, 1, 52}, {1, 1, 60}, {2, 0.5, 52}, {2.5, 0.5, 33},
                  {3, 1, 53}, {4, 1, 60}, {4, 1, 69}, {5, 0.5, 60}, {5.5, 0.5, 41},
                  {6, 1, 49}, {7, 1, 55}, {7, 1, 64}, {8, 0.5, 56}, {8.5, 0.5, 37}});
  EXPECT_DOUBLE_EQ(p.cursor, 9);
}

TEST(ScoreNotes, DrumBarsSpreadTheirStepsOverTheBar) {
  Part p;
  // Four steps over 4 beats last 1 beat each, and dots pass time without a note. The second bar
  // starts at beat 4, where two steps over 3 beats last 1.5 each.
  p.hits("X.x.", 4, 40).hits("xX", 3);
  expectNotes(p, {{0, 1, 40}, {2, 1, 40}, {4, 1.5, 0}, {5.5, 1.5, 0}});
  EXPECT_FLOAT_EQ(p.notes[0].velocity, 1.0f);
  EXPECT_LT(p.notes[1].velocity, 1.0f);
  EXPECT_DOUBLE_EQ(p.cursor, 7);
}

TEST(ScoreNotes, MistypedSourcesNameTheWrongToken) {
  struct Case {
    const char* what;
    void (*write)(Part&);
    const char* token;
  } cases[] = {
      {"no length", [](Part& p) { p.play("A4"); }, "\"A4\""},
      {"zero length", [](Part& p) { p.play("A4:0"); }, "\"A4:0\""},
      {"bad length", [](Part& p) { p.play("A4:1x"); }, "\"A4:1x\""},
      {"bad pitch", [](Part& p) { p.play("C4+Q4:1"); }, "\"C4+Q4:1\""},
      {"bad chord", [](Part& p) { p.overChords("Am Xm", "t0:4", 45); }, "\"Xm\""},
      {"bad quality", [](Part& p) { p.overChords("Cmaj9", "t0:4", 45); }, "\"Cmaj9\""},
      {"bad step", [](Part& p) { p.overChords("C", "tx:4", 45); }, "\"tx\""},
      {"bad offset", [](Part& p) { p.overChords("C", "7b:4", 45); }, "\"7b\""},
      {"bad drum", [](Part& p) { p.hits("X.o.", 4); }, "\"X.o.\""},
  };
  for (const Case& c : cases) {
    Part p;
    try {
      c.write(p);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::invalid_argument& e) {
      // The expected tokens include their quotation marks, so the message must quote exactly that
      // piece of the source, not merely contain its letters.
      EXPECT_NE(std::string(e.what()).find(c.token), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(ScoreTrack, KeysAndLengthsAreExact) {
  struct Case {
    const char* key;
    int tonic;
    bool minor;
  } cases[] = {{"D", 2, false}, {"C#m", 1, true}, {"Bbm", 10, true}, {"F", 5, false}};
  for (const Case& c : cases) {
    Track t = makeTrack(c.key, 120, 4, 2);
    EXPECT_EQ(t.tonic, c.tonic) << c.key;
    EXPECT_EQ(t.minor, c.minor) << c.key;
  }
  for (const char* bad : {"", "Hm", "G7", "Cdim", "Am7"}) EXPECT_THROW(makeTrack(bad, 120, 4, 2), std::invalid_argument) << bad;

  // 72 beats of 60/66 s: 65.4545... s, rounded once for the whole loop.
  Track waltz = makeTrack("Am", 66, 3, 24);
  // Rounding each beat to 40091 frames and adding up would give 72 * 40091 = 2886552, 7 frames too
  // long.
  EXPECT_EQ(waltz.frames(), 2886545u);
  EXPECT_EQ(waltz.frameOf(1), 40091u);
  EXPECT_EQ(makeTrack("C", 120, 4, 2).frames(), 8u * 22050u);
}
