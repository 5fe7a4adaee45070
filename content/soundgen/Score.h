#pragma once
// A piece of music as data: parts of notes on a beat grid, each part played by
// one instrument. Tracks are written with note lists ("A4:1 C5+E5:2 r:1") and
// chord progressions ("Am F C G", one chord a bar) so the sources stay readable.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

enum class Timbre {
  Pluck, Marimba, Pad, Choir, Flute, Bell, EPiano, Lead, Brass, Strings, Bass, SawBass,
  Kick, Snare, Rim, ClosedHat, OpenHat, Shaker, Tom, Taiko, Crash,
};

struct Note {
  double beat = 0;   // start, in beats from the loop's start
  double beats = 0;  // held length in beats
  int pitch = 0;     // MIDI note number (69 = A 440 Hz); drums use it as their tuning
  float velocity = 1.0f;
};

struct Part {
  Timbre timbre = Timbre::Pad;
  float gain = 1.0f;    // level in the mix
  float reverb = 0.0f;  // share sent to the room
  std::vector<Note> notes;
  double cursor = 0;    // where the next appended note starts

  // Appends a note list: tokens "pitch:beats", chords joined by '+', "r:beats" a rest.
  Part& play(std::string_view noteList, float velocity = 1.0f);
  Part& rest(double beats);
  // Appends one bar per chord of the progression, playing the pattern over each:
  // tokens "offset:beats" where an offset is semitones above the chord's root
  // ("0", "7", "-5") or a chord tone ("t0" root, "t1", "t2"... climbing octaves),
  // joined by '+' for several at once. Roots sit in the octave from `lowest` up.
  Part& overChords(std::string_view progression, std::string_view pattern, int lowest, float velocity = 1.0f);
  // Appends one bar of drum hits: one character a step, 'X' loud, 'x' soft, '.' none.
  Part& hits(std::string_view steps, double barBeats, int pitch = 0);
};

struct Track {
  double bpm = 120;
  int beatsPerBar = 4;
  int bars = 0;
  int tonic = 0;       // pitch class of the key (0 = C)
  bool minor = false;
  std::deque<Part> parts;  // a deque, so a part being written stays put while others are added

  Part& add(Timbre timbre, float gain, float reverb = 0.0f);
  double beats() const { return static_cast<double>(bars) * beatsPerBar; }
  // The loop's exact length in samples.
  size_t frames() const;
  size_t frameOf(double beat) const;
};

// An empty track in a key ("D" major, "C#m" minor) at a tempo, `bars` bars long.
Track makeTrack(std::string_view key, double bpm, int beatsPerBar, int bars);

// MIDI number of a pitch name ("C4" = 60, "F#3", "Bb5"); -1 when it is not one.
int pitchOf(std::string_view name);

}  // namespace soundgen
