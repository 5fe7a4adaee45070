// Opening story: a music-box waltz in A minor at 66 beats a minute, bells over
// harp and strings, the tune told three times, each a little fuller.

#include "Tracks.h"

namespace soundgen {

Track storyTrack() {
  // 24 bars of 3 beats make 72 beats, in three tellings of 8 bars each. The parts are kept
  // together by adding up to that length.
  Track t = makeTrack("Am", 66, 3, 24);

  const char* first = "Am F C G Am F E Am";
  const char* second = "F G Em Am Dm G C E";
  const char* third = "Am F C G F Dm Esus4 E";

  t.add(Timbre::Bell, 0.34f, 0.45f)
      .play("A4:1 C5:1 E5:1 | F5:2 E5:1 | E5:1.5 D5:0.5 C5:1 | D5:3"
            " | A4:1 C5:1 E5:1 | A5:2 G5:1 | G#5:1.5 F5:0.5 E5:1 | A5:3")
      .play("C6:2 A5:1 | B5:2 G5:1 | G5:1 E5:1 B4:1 | C5:2 E5:1"
            " | F5:1.5 E5:0.5 D5:1 | B4:1 D5:1 G5:1 | E5:2 G5:1 | G#5:2 B5:1")
      .play("A5:3 | A5:1 G5:1 F5:1 | E5:1.5 G5:0.5 E5:1 | D5:3"
            " | C5:1 D5:1 F5:1 | A5:2 F5:1 | E5:1.5 D5:0.5 B4:1 | G#4:2 B4:1");
  // Waits 48 beats, so it joins only for the third telling.
  t.add(Timbre::Flute, 0.2f, 0.4f)
      .rest(48)
      .play("A4:3 | A4:2 C5:1 | C5:3 | B4:3 | A4:3 | A4:2 F4:1 | E4:3 | E4:3");
  const char* waltz = "t0:1 t1+t2+t3:1 t1+t2+t3:1";
  t.add(Timbre::Pluck, 0.17f, 0.35f)
      .overChords(first, "t0:1 t2:1 t4:1", 45, 0.7f)
      .overChords(second, waltz, 45)
      .overChords(third, waltz, 45);
  t.add(Timbre::Pad, 0.1f, 0.5f)
      .rest(24)
      .overChords("F G Em Am Dm G C E Am F C G F Dm Esus4 E", "t0+t1+t2:3", 52);
  t.add(Timbre::Bass, 0.42f)
      .overChords(first, "0:3", 33)
      .overChords(second, "0:2 7:1", 33)
      .overChords(third, "0:2 7:1", 33);

  Part& kick = t.add(Timbre::Kick, 0.3f);
  Part& brush = t.add(Timbre::Shaker, 0.4f, 0.2f);
  Part& rim = t.add(Timbre::Rim, 0.35f, 0.3f);
  for (int bar = 0; bar < 24; ++bar) {
    // Six steps over three beats are half a beat each, so the soft kick added from bar 8 falls on
    // the last beat.
    kick.hits(bar < 8 ? "X....." : "X...x.", 3);
    brush.hits(bar < 8 ? "..x.x." : "x.X.Xx", 3);
    rim.hits(bar >= 16 ? "..X.X." : "......", 3);
  }
  // Each call is a single step 24 beats long, which puts a crash at the start of each telling:
  // beats 0, 24 and 48.
  t.add(Timbre::Crash, 0.1f, 0.5f).hits("X", 24).hits("X", 24).hits("X", 24);
  return t;
}

}  // namespace soundgen
