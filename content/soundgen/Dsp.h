#pragma once
// Small signal blocks the instruments are built from.

#include <cmath>
#include <cstdint>

#include "Score.h"

namespace soundgen {

constexpr double kPi = 3.14159265358979323846;

// Deterministic white noise in [-1, 1] (xorshift32).
class Noise {
 public:
  explicit Noise(uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
  double next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<double>(m_state) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t m_state;
};

// State-variable filter (trapezoidal form): stable while its cutoff moves.
class Filter {
 public:
  void tune(double cutoff, double q) {
    double fc = std::fmin(cutoff, 0.45 * kSampleRate);
    double g = std::tan(kPi * fc / kSampleRate);
    m_k = 1.0 / q;
    m_a1 = 1.0 / (1.0 + g * (g + m_k));
    m_a2 = g * m_a1;
    m_a3 = g * m_a2;
  }
  void tick(double in) {
    double v3 = in - m_ic2;
    double v1 = m_a1 * m_ic1 + m_a2 * v3;
    double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    low = v2;
    band = v1;
    high = in - m_k * v1 - v2;
  }
  double low = 0, band = 0, high = 0;

 private:
  double m_ic1 = 0, m_ic2 = 0, m_a1 = 0, m_a2 = 0, m_a3 = 0, m_k = 1;
};

// Band-limited sawtooth: a naive ramp with its jump smoothed (polyBLEP).
class Saw {
 public:
  Saw(double hz, double phase) : m_step(hz / kSampleRate), m_phase(phase) {}
  void setHz(double hz) { m_step = hz / kSampleRate; }
  double next() {
    double v = 2.0 * m_phase - 1.0 - blep(m_phase, m_step);
    m_phase += m_step;
    if (m_phase >= 1.0) m_phase -= 1.0;
    return v;
  }

 private:
  static double blep(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
      t = (t - 1.0) / dt;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }
  double m_step, m_phase;
};

// Attack, decay to a sustain level while held, then release; every stage in seconds.
struct Envelope {
  double attack, decay, sustain, release;
  double at(double t, double held) const {
    double level = stage(std::fmin(t, held));
    if (t <= held) return level;
    double r = (t - held) / release;
    return r >= 1.0 ? 0.0 : level * (1.0 - r) * (1.0 - r);
  }

 private:
  double stage(double t) const {
    if (t < attack) return t / attack;
    return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
  }
};

// Phase of a tone whose pitch falls from `from` times `hz` to `hz`, with time
// constant `fall` seconds: the integral of hz * (1 + (from - 1) * exp(-t / fall)).
inline double fallingPhase(double hz, double from, double fall, double t) {
  return 2.0 * kPi * hz * (t + (from - 1.0) * fall * (1.0 - std::exp(-t / fall)));
}

// A falling tone that dies away: the body of a drum, a thump, a pop.
inline double thump(double hz, double from, double fall, double decay, double t) {
  return std::sin(fallingPhase(hz, from, fall, t)) * std::exp(-t / decay);
}

inline double hzOf(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

}  // namespace soundgen
