/*
 * Hashes the name once and draws the whole sound from that number. A name containing "background"
 * or "boss" goes to an eight-note phrase, another name to a single sweep. Both build their waves
 * in doubles and pass each value through one clamp and scale to 16 bits. No state is kept between
 * calls, so the output depends on the name alone.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isMusic(const std::string& name) {
  return name.find("background") != std::string::npos || name.find("boss") != std::string::npos;
}

// The clamp comes before the cast because converting an out-of-range double to int16_t is
// undefined.
int16_t sample(double v) { return static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 32000.0); }

// A tone sweeping from f0 to f1 with a fast attack and an exponential decay.
std::vector<int16_t> sweep(double seconds, double f0, double f1) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  std::vector<int16_t> out(n);
  double phase = 0.0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    // The frequency changes every sample, so the phase is summed; sin(2 pi f t) with a moving f
    // would sweep too far.
    phase += 2.0 * kPi * (f0 + (f1 - f0) * t) / kSampleRate;
    double envelope = std::min(1.0, t * 50.0) * std::exp(-4.0 * t);
    out[i] = sample(0.6 * envelope * (std::sin(phase) + 0.3 * std::sin(2.0 * phase)));
  }
  return out;
}

// Eight notes of a pentatonic phrase over a steady bass, picked by the hash;
// starts and ends on silence so the loop does not click.
std::vector<int16_t> phrase(uint32_t hash) {
  static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  const double root = 110.0 * std::pow(2.0, (hash % 7) / 12.0);
  const double noteSeconds = 0.5;
  const size_t perNote = static_cast<size_t>(noteSeconds * kSampleRate);
  std::vector<int16_t> out;
  out.reserve(perNote * 8);
  for (int note = 0; note < 8; ++note) {
    // Three bits of the hash per note: note 0 reads bits 0 to 2, note 7 bits 21 to 23.
    int step = kScale[(hash >> (note * 3)) % 8];
    double f = root * 2.0 * std::pow(2.0, step / 12.0);
    for (size_t i = 0; i < perNote; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      double local = static_cast<double>(i) / perNote;
      double envelope = std::min(1.0, local * 40.0) * std::min(1.0, (1.0 - local) * 40.0);
      double v = 0.35 * envelope * std::sin(2.0 * kPi * f * t) + 0.2 * std::sin(2.0 * kPi * root * t) * envelope;
      out.push_back(sample(v));
    }
  }
  return out;
}

}  // namespace

uint32_t nameHash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

std::vector<int16_t> synthesise(const std::string& name) {
  uint32_t h = nameHash(name);
  if (isMusic(name)) return phrase(h);
  // For h = 1000: 1000 % 5 = 0 gives 0.15 s, 1000 % 900 = 100 gives 400 Hz, and bit 8 is set, so
  // the tone rises to 720 Hz.
  double seconds = 0.15 + (h % 5) * 0.08;
  double f0 = 300.0 + (h % 900);
  double f1 = f0 * ((h & 0x100) ? 1.8 : 0.45);
  return sweep(seconds, f0, f1);
}
