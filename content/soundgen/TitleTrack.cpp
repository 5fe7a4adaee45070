// Title: a flute tune over harp, strings and a slow drum, D major at 80 beats a
// minute. Intro, theme, a higher answer and a quiet turn back to the start.

#include "Tracks.h"

namespace soundgen {

// Each part adds up to the same 24 bars of 4 beats, 96 in all: the flute has 16 + 32 + 32 + 16,
// the chord strings 4 + 8 + 8 + 4 chords. Lengthening one section means changing every part.
Track titleTrack() {
  Track t = makeTrack("D", 80, 4, 24);

  const char* intro = "D Bm G A";
  const char* theme = "D A Bm F#m G D Em A";
  const char* answer = "G A F#m Bm G A D D";
  const char* turn = "G Em Asus4 A";

  t.add(Timbre::Flute, 0.5f, 0.35f)
      .rest(16)
      .play("A4:1 D5:1 E5:1 F#5:1 | E5:2 A4:2 | B4:1 D5:1 F#5:1.5 E5:0.5 | C#5:3 r:1"
            " | B4:1 D5:1 G5:1.5 F#5:0.5 | F#5:2 A5:1 F#5:1 | E5:1.5 F#5:0.5 E5:1 D5:1 | E5:3 r:1")
      .play("B5:2 A5:1 G5:1 | A5:1.5 F#5:0.5 E5:2 | F#5:1 A5:1 C#6:1.5 B5:0.5 | B5:3 A5:0.5 B5:0.5"
            " | D6:2 B5:1 G5:1 | A5:1 E5:1 C#5:1 E5:1 | D5:1.5 E5:0.5 F#5:1 A5:1 | D5:3 r:1")
      .rest(16);
  t.add(Timbre::Bell, 0.22f, 0.5f)
      .play("r:8 A5:1 F#5:1 E5:2 | D5:4")
      .rest(64)
      .play("A5:1 F#5:1 E5:2 | D5:4 | E5:1 F#5:1 A5:2 | A4:4");
  // Eight half beats fill one bar; the way down stops at t1 so that t0 is not struck twice in a
  // row.
  const char* arp = "t0:0.5 t1:0.5 t2:0.5 t3:0.5 t4:0.5 t3:0.5 t2:0.5 t1:0.5";
  t.add(Timbre::Pluck, 0.2f, 0.3f)
      .overChords(intro, arp, 50, 0.8f)
      .overChords(theme, arp, 50)
      .overChords(answer, arp, 50)
      .overChords(turn, arp, 50, 0.8f);
  const char* chord = "t0+t1+t2:4";
  t.add(Timbre::Pad, 0.16f, 0.4f)
      .overChords(intro, chord, 57)
      .overChords(theme, chord, 57)
      .overChords(answer, chord, 57)
      .overChords(turn, chord, 57);
  t.add(Timbre::Bass, 0.5f)
      .overChords(intro, "0:4", 38)
      .overChords(theme, "0:3 0:1", 38)
      .overChords(answer, "0:2 7:1 0:1", 38)
      .overChords(turn, "0:4", 38);

  // The first two references are used after further add() calls, so this relies on add() leaving
  // earlier parts where they are.
  Part& kick = t.add(Timbre::Kick, 0.5f);
  Part& taiko = t.add(Timbre::Taiko, 0.4f, 0.3f);
  Part& shaker = t.add(Timbre::Shaker, 0.5f);
  for (int bar = 0; bar < 24; ++bar) {
    // Inside the loop these flags hide the chord strings of the same names. Bars count from 0, so
    // bars 4 to 11 are the theme.
    bool intro = bar < 4, turn = bar >= 20, answer = bar >= 12 && bar < 20;
    kick.hits(intro ? "X......." : "X...x...", 4);
    taiko.hits(answer ? (bar % 2 ? "......Xx" : "......X.") : (bar % 4 == 3 ? "......X." : "........"), 4, 43);
    shaker.hits(turn && bar == 23 ? "xxxxxxXx" : "x.xXx.xX", 4);
  }
  // The strokes fall on beats 16 and 48, where the theme and the answer begin.
  t.add(Timbre::Crash, 0.18f, 0.4f).rest(16).hits("X", 32).hits("X", 32).rest(16);
  return t;
}

}  // namespace soundgen
