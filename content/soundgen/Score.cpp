/*
 * Turns the text notation into notes on a beat grid. Text is cut into tokens, each token into
 * pitches and a length, and every note is placed at its part's cursor, which then moves on by that
 * length. Malformed text throws std::invalid_argument naming the offending token. Notes appended
 * before the bad token stay in the part.
 */
#include "Score.h"

#include <cmath>
#include <stdexcept>

namespace soundgen {

namespace {

// Empty pieces are skipped, so repeated separators do no harm. The views point into `text`, which
// must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find(separator, at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Bar lines are dropped here: they only help the reader and do not check or change the timing.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::string_view line : split(text, '\n'))
    for (std::string_view t : split(line, ' '))
      if (t != "|") out.push_back(t);
  return out;
}

[[noreturn]] void fail(const std::string& what, std::string_view token) {
  throw std::invalid_argument(what + " \"" + std::string(token) + "\"");
}

// The whole text as one number; false when any of it is not.
bool parseNumber(std::string_view text, double& out) {
  std::string digits(text);
  size_t used = 0;
  try {
    out = std::stod(digits, &used);
  } catch (const std::exception&) {
    return false;
  }
  // stod stops at the first character it cannot use, so "1.5x" is caught by the count; infinity
  // and NaN are refused too.
  return used == digits.size() && std::isfinite(out);
}

double beatsOf(std::string_view token) {
  size_t colon = token.find(':');
  if (colon == std::string_view::npos) fail("note without a length", token);
  double beats = 0;
  if (!parseNumber(token.substr(colon + 1), beats) || !(beats > 0)) fail("bad note length", token);
  return beats;
}

int pitchClassOf(char letter) {
  static const int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  return (letter >= 'A' && letter <= 'G') ? kClasses[letter - 'A'] : -1;
}

struct Chord {
  int root = 0;  // pitch class
  std::vector<int> tones;
};

Chord chordOf(std::string_view name) {
  Chord c;
  c.root = name.empty() ? -1 : pitchClassOf(name[0]);
  if (c.root < 0) fail("bad chord", name);
  size_t at = 1;
  // A flat adds 11 rather than subtracting 1, which keeps the value from going negative: Bb is (11
  // + 11) % 12 = 10.
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) c.root = (c.root + (name[at++] == '#' ? 1 : 11)) % 12;
  std::string_view quality = name.substr(at);
  struct Quality {
    std::string_view name;
    std::vector<int> tones;
  };
  // Semitones above the root. The rest of the name must match an entry exactly, so the order of
  // the table does not matter.
  static const Quality kQualities[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"dim", {0, 3, 6}},     {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},    {"sus2", {0, 2, 7}},
      {"5", {0, 7}},            {"dim7", {0, 3, 6, 9}},   {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}},
  };
  for (const Quality& q : kQualities)
    if (q.name == quality) {
      c.tones = q.tones;
      return c;
    }
  fail("bad chord", name);
}

// One pitch of a pattern token over a chord whose root is the MIDI note `root`.
int patternPitch(std::string_view item, const Chord& chord, int root) {
  if (!item.empty() && item[0] == 't') {
    std::string digits(item.substr(1));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) fail("bad chord tone", item);
    int n = std::stoi(digits);
    int count = static_cast<int>(chord.tones.size());
    // Past the last tone the count starts over an octave higher: t4 on a minor triad is tone 1
    // plus 12, so root 45 gives 45 + 3 + 12 = 60.
    return root + chord.tones[n % count] + 12 * (n / count);
  }
  double offset = 0;
  if (!parseNumber(item, offset) || offset != std::floor(offset)) fail("bad pattern step", item);
  return root + static_cast<int>(offset);
}

}  // namespace

int pitchOf(std::string_view name) {
  if (name.size() < 2) return -1;
  int pc = pitchClassOf(name[0]);
  if (pc < 0) return -1;
  size_t at = 1;
  if (name[at] == '#') pc += 1, ++at;
  else if (name[at] == 'b') pc -= 1, ++at;
  // The length test comes first, so name[at] is not read past the end of a name such as "C#".
  // Exactly one octave digit is accepted.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -1;
  // The flat or sharp may cross the octave: Cb4 is 60 - 1 = 59. The lowest result is 11, so -1 can
  // only mean a bad name.
  return 12 * (name[at] - '0' + 1) + pc;
}

Part& Part::play(std::string_view noteList, float velocity) {
  for (std::string_view token : tokens(noteList)) {
    double beats = beatsOf(token);
    std::string_view pitches = token.substr(0, token.find(':'));
    if (pitches != "r") {
      for (std::string_view name : split(pitches, '+')) {
        int pitch = pitchOf(name);
        if (pitch < 0) fail("bad pitch", token);
        // Pitches joined by '+' share one start; the cursor moves once, after the whole token.
        notes.push_back({cursor, beats, pitch, velocity});
      }
    }
    cursor += beats;
  }
  return *this;
}

Part& Part::rest(double beats) {
  cursor += beats;
  return *this;
}

Part& Part::overChords(std::string_view progression, std::string_view pattern, int lowest, float velocity) {
  std::vector<std::string_view> steps = tokens(pattern);
  for (std::string_view name : tokens(progression)) {
    Chord chord = chordOf(name);
    // Finds the chord's root in the 12 notes from `lowest` up. The second % is needed because C++
    // keeps the sign: for F over 45, -40 % 12 is -4, which becomes 8 and gives 53.
    int root = lowest + ((chord.root - lowest) % 12 + 12) % 12;
    for (std::string_view step : steps) {
      double beats = beatsOf(step);
      std::string_view items = step.substr(0, step.find(':'));
      if (items != "r")
        for (std::string_view item : split(items, '+')) notes.push_back({cursor, beats, patternPitch(item, chord, root), velocity});
      cursor += beats;
    }
  }
  return *this;
}

Part& Part::hits(std::string_view steps, double barBeats, int pitch) {
  if (steps.empty()) fail("empty drum bar", steps);
  // The bar is divided evenly by the number of characters: 16 steps over 4 beats are a quarter
  // beat each.
  double step = barBeats / static_cast<double>(steps.size());
  for (char c : steps) {
    if (c == 'X' || c == 'x') notes.push_back({cursor, step, pitch, c == 'X' ? 1.0f : 0.55f});
    else if (c != '.') fail("bad drum step", steps);
    cursor += step;
  }
  return *this;
}

Track makeTrack(std::string_view key, double bpm, int beatsPerBar, int bars) {
  Chord chord = chordOf(key);
  const bool minor = chord.tones == std::vector<int>{0, 3, 7};
  // Only plain major and minor triads name a key; "Am7" is a valid chord but is refused here.
  if (!minor && chord.tones != std::vector<int>{0, 4, 7}) fail("bad key", key);
  Track t;
  t.bpm = bpm;
  t.beatsPerBar = beatsPerBar;
  t.bars = bars;
  t.tonic = chord.root;
  t.minor = minor;
  return t;
}

Part& Track::add(Timbre timbre, float gain, float reverb) {
  Part p;
  p.timbre = timbre;
  p.gain = gain;
  p.reverb = reverb;
  parts.push_back(std::move(p));
  return parts.back();
}

size_t Track::frames() const { return frameOf(beats()); }

size_t Track::frameOf(double beat) const {
  // Rounds from the start of the track each time, so errors do not add up from beat to beat. At 66
  // beats a minute, beat 1 is 40090.9 and becomes frame 40091.
  return static_cast<size_t>(std::llround(beat * 60.0 / bpm * kSampleRate));
}

}  // namespace soundgen
