// A level under way: E minor at 140 beats a minute, a saw lead over pumping
// bass and four-on-the-floor drums; intro, theme, climb, theme, half-time
// break and a snare build that runs back into the intro.

#include "Tracks.h"

namespace soundgen {

Track battleTrack() {
  // The form is 36 bars of 4 beats, 144 beats in all. Each part has to fill that length with notes
  // and rests, so changing a section's length means changing it in every part and in the bar
  // numbers of the drum loop.
  Track t = makeTrack("Em", 140, 4, 36);

  const char* intro = "Em Em C D";
  const char* theme = "Em C D B Em C Am B";
  const char* climb = "C D Bm Em C D B B";
  const char* brk = "Em C D B";
  const char* build = "C D B B";

  const char* themeTune =
      "E5:0.5 E5:0.5 G5:0.5 B5:0.5 A5:1 G5:0.5 F#5:0.5 | G5:1.5 E5:0.5 C5:1 E5:1"
      " | F#5:0.5 F#5:0.5 A5:0.5 D6:0.5 C6:1 B5:0.5 A5:0.5 | B5:2 D#5:1 F#5:1"
      " | E5:0.5 G5:0.5 B5:1 E6:1 D6:0.5 B5:0.5 | C6:1 B5:0.5 A5:0.5 G5:1 E5:1"
      " | A5:1 C6:1 B5:0.5 A5:0.5 G5:0.5 F#5:0.5 | F#5:2 D#5:2";
  // The rests cover the intro and the last two sections: 16 + 32 + 32 + 32 + 32 = 144 beats.
  t.add(Timbre::Lead, 0.55f, 0.2f)
      .rest(16)
      .play(themeTune)
      .play("G5:1.5 A5:0.5 B5:1 C6:1 | D6:1.5 C6:0.5 B5:1 A5:1 | B5:1 F#5:1 D5:1 F#5:1 | G5:2 E5:2"
            " | E6:1.5 D6:0.5 C6:1 B5:1 | A5:1 D6:1 F#5:1 A5:1 | B5:1 A5:0.5 G5:0.5 F#5:1 D#5:1 | B4:2 r:2")
      .play(themeTune)
      .rest(32);
  // Waiting 96 beats lines the bell up with the second theme, where it doubles the lead.
  t.add(Timbre::Bell, 0.1f, 0.3f).rest(96).play(themeTune).rest(16);
  t.add(Timbre::Pad, 0.1f, 0.4f)
      .overChords(intro, "t0+t1+t2:4", 52)
      .overChords(theme, "t0+t1+t2:4", 52)
      .overChords(climb, "t0+t1+t2:4", 52)
      .overChords(theme, "t0+t1+t2:4", 52)
      .overChords(brk, "t0+t1+t2:4", 52, 1.3f)
      .overChords(build, "t0+t1+t2:4", 52);
  const char* arp16 = "t0:0.25 t1:0.25 t2:0.25 t3:0.25 t2:0.25 t1:0.25 t0:0.25 t1:0.25"
                      " t0:0.25 t1:0.25 t2:0.25 t3:0.25 t4:0.25 t3:0.25 t2:0.25 t1:0.25";
  // The rest of 48 spans the second theme and the break, 32 + 16 beats.
  t.add(Timbre::Pluck, 0.08f, 0.2f)
      .overChords(intro, arp16, 64)
      .rest(32)
      .overChords(climb, arp16, 64)
      .rest(48)
      .overChords(build, arp16, 64);
  const char* pump = "0:0.5 0:0.5 12:0.5 0:0.5 0:0.5 12:0.5 0:0.5 7:0.5";
  t.add(Timbre::SawBass, 0.36f)
      .overChords(intro, pump, 28)
      .overChords(theme, pump, 28)
      .overChords(climb, pump, 28)
      .overChords(theme, pump, 28)
      .overChords(brk, "0:2 0:1.5 7:0.5", 28)
      .overChords(build, pump, 28);

  // These references are used after further add calls, so the loop relies on add leaving earlier
  // parts in place.
  Part& kick = t.add(Timbre::Kick, 0.55f);
  Part& snare = t.add(Timbre::Snare, 0.45f, 0.15f);
  Part& hat = t.add(Timbre::ClosedHat, 0.3f);
  Part& tom = t.add(Timbre::Tom, 0.45f, 0.2f);
  for (int bar = 0; bar < 36; ++bar) {
    // Within the loop these flags hide the chord strings of the same names.
    bool brk = bar >= 28 && bar < 32, build = bar >= 32;
    kick.hits(brk ? "X.........X....." : (bar % 4 == 3 ? "X...X...X...X.XX" : "X...X...X...X..."), 4);
    // The build thickens by bar: two bars of backbeat, one of eighths, one of sixteenths.
    if (build) snare.hits(bar < 34 ? "....X.......X..." : (bar == 34 ? "X.x.X.x.X.x.X.x." : "XxXxXxXxXXXXXXXX"), 4);
    else snare.hits(brk ? "........X......." : "....X.......X...", 4);
    hat.hits(brk ? "x...x...x...x..." : "xXxXxXxXxXxXxXxX", 4);
    // The silent pattern still advances the part by a bar; without it the fill meant for bar 31
    // would sound at the start.
    tom.hits(brk && bar == 31 ? "........X.X.XXXX" : "................", 4, 45);
  }
  // One character fills the whole length given, so the crashes fall on beats 0, 16, 48, 80 and
  // 112, the starts of the first five sections.
  t.add(Timbre::Crash, 0.2f, 0.3f).hits("X", 16).hits("X", 32).hits("X", 32).hits("X", 32).hits("X", 32);
  return t;
}

}  // namespace soundgen
