/*
 * Renders a single note into a buffer of floats: voice() picks a renderer and its settings by
 * timbre, then scales the result by velocity. Pitched instruments size the buffer from the held
 * time plus a tail, drums and cymbals from a fixed length. Time is worked out afresh from the
 * sample index, but phases, filters and noise carry over from one sample to the next, so samples
 * have to be made in order. Oscillators, filters and noise are local to each call, and the seed is
 * what varies the renderers that use noise.
 */
#include "Voices.h"

#include <cmath>

#include "Dsp.h"

namespace soundgen {

namespace {

// The shortest rise of any hit: a step from silence would click.
constexpr double kOnset = 0.0007;

size_t framesOf(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// Suits a constant pitch; where vibrato bends the note, flute() sums its phase instead.
double sinAt(double hz, double t) { return std::sin(2.0 * kPi * hz * t); }

// Vibrato that sets in after `delay` seconds: a pitch factor.
double vibrato(double t, double delay, double depth) {
  // With a delay of 0.25 s, the depth is zero until 0.25, half at 0.4 and full from 0.55 on.
  double fade = std::fmin(1.0, std::fmax(0.0, (t - delay) / 0.3));
  return 1.0 + depth * fade * std::sin(2.0 * kPi * 5.2 * t);
}

// Harmonics that die away, the higher ones sooner: a harp or a marimba. Each
// harmonic is a phasor turned and shrunk a little every sample, which is
// exact and far cheaper than a sine and an exponential per sample.
std::vector<float> pluck(double hz, double held, uint32_t seed, const double (&amps)[6], double decay) {
  Envelope env{0.002, 10.0, 1.0, 0.08};
  // The envelope is told the note is held for this longer time, so the string rings on past the
  // written note and the 0.08 s release merely closes the tail. A harp note (decay 0.9) held 0.5 s
  // rings for 1.85 s before that release.
  double length = held + decay * 1.5;
  std::vector<float> out(framesOf(length + 0.08));
  Noise noise(seed);
  const double phase0 = noise.next();
  double re[6], im[6], turnRe[6], turnIm[6];
  int count = 0;
  // Harmonics above 16 kHz are left out: a 4000 Hz note keeps four, a 6000 Hz note two. The arrays
  // are not filled beyond count, so later loops must stop there.
  for (int k = 0; k < 6 && hz * (k + 1) <= 16000.0; ++k, ++count) {
    double w = 2.0 * kPi * hz * (k + 1) / kSampleRate;
    // Harmonic k falls to 1/e after decay / (1 + 0.9k) seconds: for the harp 0.9 s at k = 0, but
    // about 0.16 s at k = 5.
    double shrink = std::exp(-(1.0 + k * 0.9) / (decay * kSampleRate));
    turnRe[k] = shrink * std::cos(w);
    turnIm[k] = shrink * std::sin(w);
    // One random draw shifts harmonic k by k times phase0, so the fundamental starts at phase zero
    // and the seed changes the shape of the wave.
    re[k] = amps[k] * std::cos(phase0 * k);
    im[k] = amps[k] * std::sin(phase0 * k);
  }
  for (size_t i = 0; i < out.size(); ++i) {
    double v = 0;
    for (int k = 0; k < count; ++k) {
      v += im[k];
      // The new real part waits in r because the next line still needs the old one.
      double r = re[k] * turnRe[k] - im[k] * turnIm[k];
      im[k] = re[k] * turnIm[k] + im[k] * turnRe[k];
      re[k] = r;
    }
    out[i] = static_cast<float>(v * env.at(static_cast<double>(i) / kSampleRate, length));
  }
  return out;
}

// Detuned sawtooths through a low-pass: pads, choirs, strings, brass and leads.
struct SawVoice {
  // At least 1, since the sum is divided by it. voice() fills this struct by position, so
  // reordering fields silently changes every preset.
  int saws;
  double detune;         // spread in semitones' hundredths
  Envelope env;
  double cutoff;         // base cutoff as a multiple of the note's frequency
  double cutoffEnv;      // extra cutoff multiple at the envelope's peak
  double q;
  double vibratoDepth;
};

std::vector<float> sawVoice(const SawVoice& s, double hz, double held, uint32_t seed) {
  std::vector<float> out(framesOf(held + s.env.release + 0.01));
  Noise noise(seed);
  std::vector<Saw> saws;
  for (int k = 0; k < s.saws; ++k) {
    // Runs evenly from -1 to 1: three saws with a detune of 14 sit at -14, 0 and +14 hundredths. A
    // single saw stays at 0, which also avoids dividing by zero.
    double spread = s.saws > 1 ? (2.0 * k / (s.saws - 1) - 1.0) : 0.0;
    saws.emplace_back(hz * std::pow(2.0, spread * s.detune / 1200.0), 0.5 * (noise.next() + 1.0));
  }
  Filter filter;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double e = s.env.at(t, held);
    // Pitch and cutoff are renewed every 32 samples to save the costly maths. Sample 0 is
    // included, so the filter is tuned before its first tick; the level still follows the envelope
    // at every sample.
    if (i % 32 == 0) {
      double vib = vibrato(t, 0.25, s.vibratoDepth);
      for (int k = 0; k < s.saws; ++k) {
        double spread = s.saws > 1 ? (2.0 * k / (s.saws - 1) - 1.0) : 0.0;
        saws[k].setHz(hz * vib * std::pow(2.0, spread * s.detune / 1200.0));
      }
      // The envelope opens the filter as well as setting the level. For brass at 200 Hz the cutoff
      // goes from 300 Hz at e = 0 to 1300 Hz at e = 1.
      filter.tune(hz * (s.cutoff + s.cutoffEnv * e), s.q);
    }
    double v = 0;
    for (Saw& saw : saws) v += saw.next();
    filter.tick(v / s.saws);
    out[i] = static_cast<float>(filter.low * e);
  }
  return out;
}

// Two-operator FM: bells and electric piano.
std::vector<float> fm(double hz, double held, double ratio, double index, double decay, double release) {
  double length = held + release;
  std::vector<float> out(framesOf(length + 0.01));
  Envelope env{0.003, decay, 0.0, release};
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double e = env.at(t, held);
    // The modulation dies away with a time constant of 0.6 * decay, so the note loses its
    // brightness before its level: 0.54 s for the bell.
    double mod = index * std::exp(-t / (decay * 0.6)) * sinAt(hz * ratio, t);
    out[i] = static_cast<float>(e * std::sin(2.0 * kPi * hz * t + mod));
  }
  return out;
}

std::vector<float> flute(double hz, double held, uint32_t seed) {
  Envelope env{0.06, 0.4, 0.8, 0.15};
  std::vector<float> out(framesOf(held + env.release + 0.01));
  Noise noise(seed);
  Filter breath;
  breath.tune(hz * 2.0, 2.0);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Summed step by step because vibrato moves the frequency; multiplying it by t instead would
    // make the pitch swings grow as the note goes on.
    phase += 2.0 * kPi * hz * vibrato(t, 0.3, 0.005) / kSampleRate;
    breath.tick(noise.next());
    double v = std::sin(phase) + 0.18 * std::sin(2.0 * phase) + 0.06 * std::sin(3.0 * phase) + 0.25 * breath.band;
    out[i] = static_cast<float>(0.8 * v * env.at(t, held));
  }
  return out;
}

std::vector<float> bass(double hz, double held) {
  Envelope env{0.005, 0.5, 0.7, 0.06};
  std::vector<float> out(framesOf(held + env.release + 0.01));
  Saw saw(hz, 0.0);
  Filter filter;
  // The cutoff follows the pitch, so low and high notes keep a similar colour. The plain sine
  // added below carries the fundamental.
  filter.tune(hz * 4.0, 0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    filter.tick(saw.next());
    out[i] = static_cast<float>(env.at(t, held) * (0.8 * sinAt(hz, t) + 0.35 * filter.low));
  }
  return out;
}

std::vector<float> kick(uint32_t seed) {
  std::vector<float> out(framesOf(0.45));
  Noise noise(seed);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double body = thump(48.0, 3.2, 0.035, 0.22, t);
    // The click fades with a 2 ms time constant, and its rise over kOnset makes it start from
    // zero.
    double click = noise.next() * std::exp(-t / 0.002) * 0.4 * std::fmin(1.0, t / kOnset);
    out[i] = static_cast<float>(body + click);
  }
  return out;
}

// Filtered noise with an optional tone: snares, hats, shakers, rims.
struct NoiseHit {
  // The total length, the time constant of the noise, and its rise time; an attack of 0 means
  // kOnset.
  double seconds, decay, attack;
  double cutoff, q;
  bool highPass;
  // toneDecay is a divisor even when toneLevel is 0, so toneless hits pass 1: a zero would give
  // 0/0 at t = 0 and a NaN as the first sample.
  double toneHz, toneLevel, toneDecay;
};

std::vector<float> noiseHit(const NoiseHit& h, uint32_t seed) {
  std::vector<float> out(framesOf(h.seconds));
  Noise noise(seed);
  Filter filter;
  filter.tune(h.cutoff, h.q);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    filter.tick(noise.next());
    double rise = std::fmin(1.0, t / std::fmax(h.attack, kOnset));
    double n = (h.highPass ? filter.high : filter.band) * std::exp(-t / h.decay) * rise;
    // Needs no rise of its own, as a sine starts at zero.
    double tone = h.toneLevel * std::exp(-t / h.toneDecay) * sinAt(h.toneHz, t);
    // Brings the last 5 ms down to silence. An open hat still has about 5% of its noise level at
    // 0.45 s, and cutting it there would click.
    double fade = std::fmin(1.0, (h.seconds - t) / 0.005);
    out[i] = static_cast<float>((n + tone) * fade);
  }
  return out;
}

// A drum with a falling pitch and a noisy skin: toms and taiko.
std::vector<float> drum(double hz, double seconds, double decay, uint32_t seed) {
  std::vector<float> out(framesOf(seconds));
  Noise noise(seed);
  Filter skin;
  // The skin noise is tied to the drum's pitch: at 100 Hz it is low-passed at 600 Hz.
  skin.tune(hz * 6.0, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    skin.tick(noise.next());
    double body = thump(hz, 1.6, 0.05, decay, t);
    double hit = skin.low * std::exp(-t / 0.03) * 0.8 * std::fmin(1.0, t / kOnset);
    double fade = std::fmin(1.0, (seconds - t) / 0.01);
    out[i] = static_cast<float>((body + hit) * fade);
  }
  return out;
}

// Inharmonic square partials through a high-pass: a cymbal.
std::vector<float> crash(uint32_t seed) {
  static const double kRatios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
  std::vector<float> out(framesOf(2.2));
  Noise noise(seed);
  Filter filter;
  filter.tune(5000.0, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double metal = 0;
    // The sign of each sine makes a square wave of 0.15, so the six together stay within 0.9
    // either way.
    for (double r : kRatios) metal += std::sin(2.0 * kPi * 410.0 * r * t) > 0 ? 0.15 : -0.15;
    filter.tick(metal + noise.next());
    // The 2.2 must match the buffer length above, or the fade would miss the end.
    double fade = std::fmin(1.0, (2.2 - t) / 0.05);
    out[i] = static_cast<float>(filter.high * std::exp(-t / 0.7) * std::fmin(1.0, t / 0.002) * fade);
  }
  return out;
}

}  // namespace

// hz has no effect on kick, snare, rim, hats, shaker and crash, while tom and taiko are tuned by
// it. A timbre without a case would come back as an empty buffer.
std::vector<float> voice(Timbre timbre, double hz, double held, float velocity, uint32_t seed) {
  static const double kHarp[6] = {1.0, 0.5, 0.3, 0.15, 0.08, 0.04};
  // Entries are the levels of harmonics 1 to 6; here the weight lies on the first and the fourth.
  static const double kMarimba[6] = {1.0, 0.05, 0.02, 0.4, 0.01, 0.05};
  std::vector<float> out;
  switch (timbre) {
    case Timbre::Pluck: out = pluck(hz, held, seed, kHarp, 0.9); break;
    case Timbre::Marimba: out = pluck(hz, held, seed, kMarimba, 0.35); break;
    case Timbre::Pad: out = sawVoice({3, 14, {0.6, 1.0, 0.8, 0.9}, 2.5, 1.5, 0.7, 0.0}, hz, held, seed); break;
    case Timbre::Choir: out = sawVoice({4, 18, {0.8, 1.0, 0.85, 1.0}, 1.5, 1.0, 2.0, 0.004}, hz, held, seed); break;
    case Timbre::Strings: out = sawVoice({2, 10, {0.004, 0.08, 0.3, 0.05}, 2.0, 4.0, 0.8, 0.0}, hz, held, seed); break;
    case Timbre::Brass: out = sawVoice({2, 8, {0.03, 0.25, 0.7, 0.12}, 1.5, 5.0, 1.1, 0.003}, hz, held, seed); break;
    case Timbre::Lead: out = sawVoice({2, 9, {0.008, 0.3, 0.75, 0.1}, 3.0, 4.0, 1.3, 0.006}, hz, held, seed); break;
    case Timbre::SawBass: out = sawVoice({1, 0, {0.003, 0.12, 0.6, 0.04}, 2.0, 6.0, 1.4, 0.0}, hz, held, seed); break;
    case Timbre::Bell: out = fm(hz, held, 3.5, 2.2, 0.9, 0.9); break;
    case Timbre::EPiano: out = fm(hz, held, 1.0, 1.6, 0.7, 0.25); break;
    case Timbre::Flute: out = flute(hz, held, seed); break;
    case Timbre::Bass: out = bass(hz, held); break;
    case Timbre::Kick: out = kick(seed); break;
    case Timbre::Snare: out = noiseHit({0.3, 0.09, 0, 2500, 0.6, true, 185, 0.6, 0.05}, seed); break;
    case Timbre::Rim: out = noiseHit({0.08, 0.012, 0, 3000, 2.0, false, 1650, 0.8, 0.012}, seed); break;
    case Timbre::ClosedHat: out = noiseHit({0.07, 0.018, 0, 8000, 0.7, true, 0, 0, 1}, seed); break;
    case Timbre::OpenHat: out = noiseHit({0.45, 0.15, 0, 8000, 0.7, true, 0, 0, 1}, seed); break;
    case Timbre::Shaker: out = noiseHit({0.12, 0.035, 0.012, 6000, 1.2, false, 0, 0, 1}, seed); break;
    case Timbre::Tom: out = drum(hz, 0.6, 0.22, seed); break;
    case Timbre::Taiko: out = drum(hz, 1.0, 0.38, seed); break;
    case Timbre::Crash: out = crash(seed); break;
  }
  // Velocity is a plain gain applied after rendering, so a softer note has the same tone colour as
  // a loud one.
  for (float& v : out) v *= velocity;
  return out;
}

}  // namespace soundgen
