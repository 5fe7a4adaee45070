// A boss on the field: C sharp minor at 124 beats a minute, a low string
// ostinato with its flattened second, brass stabs, a horn line, choir and
// taiko; intro, stabs, horn, both together and a bare bridge.

#include "Tracks.h"

namespace soundgen {

Track bossTrack() {
  // 32 bars of 4 beats make 128: a 4 bar intro, the 8 bar verse three times and a 4 bar bridge.
  // Every part below must add up to that.
  Track t = makeTrack("C#m", 124, 4, 32);

  const char* intro = "C#m C#m C#m C#m";
  const char* verse = "C#m D C#m G#7 A D G#7 G#7";
  const char* bridge = "C#m Cdim C#m G#7";

  const char* ostinato = "0:0.25 0:0.25 1:0.25 0:0.25 0:0.25 0:0.25 3:0.25 1:0.25"
                         " 0:0.25 0:0.25 1:0.25 0:0.25 7:0.25 6:0.25 3:0.25 1:0.25";
  t.add(Timbre::Strings, 0.45f, 0.15f)
      .overChords(intro, ostinato, 49)
      .overChords(verse, ostinato, 49)
      .overChords(verse, ostinato, 49)
      .overChords(verse, ostinato, 49)
      .overChords(bridge, ostinato, 49);
  // The lengths, rests included, sum to 4 beats, one bar per chord.
  const char* stabs = "t0+t1+t2:0.5 r:0.25 t0+t1+t2:0.5 r:0.25 t0+t1+t2:0.5 r:1.5 t0+t1+t2:0.25 r:0.25";
  // Resting through the middle verse leaves it to the horn; the brass returns for the third.
  t.add(Timbre::Brass, 0.3f, 0.25f)
      .rest(16)
      .overChords(verse, stabs, 56)
      .rest(32)
      .overChords(verse, stabs, 56)
      .rest(16);
  const char* horn =
      "G#4:2 A4:1 G#4:1 | F#4:1 A4:1 D5:2 | C#5:1.5 B4:0.5 G#4:2 | C5:2 D#5:1 F#5:1"
      " | E5:2 C#5:1 A4:1 | F#5:2 E5:1 D5:1 | D#5:1 C5:1 G#4:1 F#4:1 | G#4:4";
  // 48 beats skip the intro and first verse, so the second time through the horn sounds together
  // with the stabs.
  t.add(Timbre::Lead, 0.42f, 0.3f).rest(48).play(horn).play(horn).rest(16);
  t.add(Timbre::Choir, 0.12f, 0.5f)
      .overChords(intro, "t0+t2:4", 56)
      .overChords(verse, "t0+t1+t2:4", 56)
      .overChords(verse, "t0+t1+t2:4", 56)
      .overChords(verse, "t0+t1+t2:4", 56)
      .overChords(bridge, "t0+t1+t2:4", 56, 1.2f);
  // The verse notes start on beats 0, 1.5 and 3 of the bar, each of which also has a kick in the
  // drum loop.
  t.add(Timbre::Bass, 0.4f)
      .overChords(intro, "0:4", 30)
      .overChords(verse, "0:1.5 0:1.5 0:1", 30)
      .overChords(verse, "0:1.5 0:1.5 0:1", 30)
      .overChords(verse, "0:1.5 0:1.5 0:1", 30)
      .overChords(bridge, "0:4", 30);

  Part& kick = t.add(Timbre::Kick, 0.55f);
  Part& taiko = t.add(Timbre::Taiko, 0.35f, 0.35f);
  Part& snare = t.add(Timbre::Snare, 0.36f, 0.3f);
  Part& hat = t.add(Timbre::ClosedHat, 0.25f);
  for (int bar = 0; bar < 32; ++bar) {
    // These flags hide the chord strings of the same names inside the loop.
    bool intro = bar < 4, bridge = bar >= 28;
    kick.hits(intro || bridge ? "X.......X......." : "X.....X.X...X...", 4);
    // Odd bars replace the hit on beat 3 with two around it, at 2.75 and 3.25.
    taiko.hits(bar % 2 ? "X...x...X..x.x.." : "X...x...X...x...", 4, 40);
    // Bar 31 is the last, so its fill leads back to the start of the loop. The other intro and
    // bridge bars pass a silent pattern to keep the snare in step.
    snare.hits(intro || bridge ? (bar == 31 ? "....X...X.X.XXXX" : "................") : "....X.......X...", 4);
    hat.hits(intro ? "................" : "x.x.x.x.x.x.x.x.", 4);
  }
  // Strikes on beats 16, 48, 80 and 112: the start of each verse and of the bridge.
  t.add(Timbre::Crash, 0.16f, 0.4f).rest(16).hits("X", 32).hits("X", 32).hits("X", 32).hits("X", 16);
  return t;
}

}  // namespace soundgen
