// Menus: an easy groove in F major at 105 beats a minute, a marimba tune over
// electric piano, a bouncing bass and light drums; theme, bridge, theme, tag.

#include "Tracks.h"

namespace soundgen {

Track lobbyTrack() {
  // 28 bars of 4 beats are 112 beats, or 64 seconds at this tempo. Each part below has to fill the
  // same 8 + 8 + 8 + 4 bars, since only its own cursor keeps it in step with the others.
  Track t = makeTrack("F", 105, 4, 28);

  const char* theme = "F Dm Bb C F Am Bb C";
  const char* bridge = "Dm Bb F C Gm Bb C C";
  const char* tag = "Bb C Dm C";

  // Six bars only; each use is followed by a different two-bar ending that completes the eight-bar
  // theme.
  const char* themeTune =
      "C5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 C5:1 | D5:1 F5:1 A5:1.5 G5:0.5 | F5:1 D5:1 Bb4:1 D5:1"
      " | E5:1.5 F5:0.5 G5:2 | A5:0.5 G5:0.5 F5:1 C5:1 F5:1 | E5:1 A5:1 C6:1.5 A5:0.5";
  t.add(Timbre::Marimba, 0.45f, 0.2f)
      .play(themeTune)
      .play("Bb5:1 A5:0.5 G5:0.5 F5:1 D5:1 | G5:3 r:1")
      .play("A5:1.5 G5:0.5 F5:1 A5:1 | D6:2 Bb5:2 | C6:1.5 A5:0.5 F5:2 | G5:1 E5:1 C5:2"
            " | Bb5:1.5 A5:0.5 G5:1 D5:1 | F5:1 G5:1 Bb5:1 D6:1 | C6:2 Bb5:1 G5:1 | E5:2 G5:1 r:1")
      .play(themeTune)
      .play("D6:1 C6:0.5 Bb5:0.5 A5:1 F5:1 | G5:2 E5:1 C5:1")
      .play("r:8 A4:1 D5:1 F5:1 A5:1 | G5:2 E5:2");
  // Sounds in the bridge alone: 32 beats of rest, 32 of notes, then 48 of rest to reach 112.
  t.add(Timbre::Bell, 0.12f, 0.4f)
      .rest(32)
      .play("F6:4 | D6:4 | F6:4 | E6:4 | D6:4 | D6:4 | E6:4 | C6:4")
      .rest(48);
  // On a plain triad t3 wraps to the root an octave up, so F from 53 gives 53, 57, 60 and 65.
  const char* comp = "t0+t1+t2+t3:1.5 t0+t1+t2+t3:1 r:1.5";
  t.add(Timbre::EPiano, 0.17f, 0.3f)
      .overChords(theme, comp, 53)
      .overChords(bridge, comp, 53)
      .overChords(theme, comp, 53)
      .overChords(tag, "t0+t1+t2:2 t0+t1+t2:2", 53);
  const char* walk = "0:1.5 0:0.5 7:1 12:1";
  t.add(Timbre::Bass, 0.34f)
      .overChords(theme, walk, 29)
      .overChords(bridge, "0:1.5 0:0.5 7:1 10:0.5 12:0.5", 29)
      .overChords(theme, walk, 29)
      .overChords(tag, "0:2 7:2", 29);

  Part& kick = t.add(Timbre::Kick, 0.45f);
  Part& rim = t.add(Timbre::Rim, 0.5f, 0.2f);
  Part& hat = t.add(Timbre::ClosedHat, 0.35f);
  Part& shaker = t.add(Timbre::Shaker, 0.3f);
  for (int bar = 0; bar < 28; ++bar) {
    bool bridge = bar >= 8 && bar < 16, tag = bar >= 24;
    kick.hits(tag && bar < 26 ? "X..............." : "X.....x.X.......", 4);
    rim.hits(bar == 27 ? "....X.......X.XX" : "....X.......X...", 4);
    hat.hits("x.X.x.X.x.X.x.X.", 4);
    // A bar of dots adds no notes but still moves the cursor, so the bridge pattern lands on bar
    // 8.
    shaker.hits(bridge ? "xXxxxXxxxXxxxXxx" : "................", 4);
  }
  // One step fills the whole length given, so the two hits fall on beat 30, leading into the
  // bridge, and beat 64, where the theme returns.
  t.add(Timbre::OpenHat, 0.3f).rest(30).hits("X", 2).rest(32).hits("X", 48);
  return t;
}

}  // namespace soundgen
