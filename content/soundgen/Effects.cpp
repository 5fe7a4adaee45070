/*
 * Builds short mono sounds by evaluating a formula once per sample in time order, then fading the
 * result to silence. Some mix instrument notes in before that fade. Noise generators, filters and
 * running phases belong to the effect function and are captured by reference, so their state
 * carries from one sample to the next.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "Voices.h"

namespace soundgen {

namespace {

// `frames` samples of sample(t), t in seconds.
template <class Sample>
std::vector<float> shaped(size_t frames, Sample sample) {
  std::vector<float> out(frames);
  // Samples are asked for strictly in order and once each, because a lambda may advance a filter
  // or a noise generator on every call.
  for (size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
  return out;
}

// Ends an effect on silence: a fade over its last `seconds`.
std::vector<float> faded(std::vector<float> v, double seconds = 0.01) {
  // Capped at the sound's length, so a very short sound fades from its start and an empty one
  // skips the loop. With 0.01 s, n is 441: the last sample is multiplied by 0, the 441st from the
  // end by 440/441.
  const size_t n = std::min(v.size(), static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < n; ++i) v[v.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
  return v;
}

// Mixes a note of an instrument into `out` from `at` seconds on.
std::vector<float> withVoice(std::vector<float> out, double at, Timbre timbre, const char* pitch, double held,
                             float gain, uint32_t seed) {
  std::vector<float> v = voice(timbre, hzOf(pitchOf(pitch)), held, 1.0f, seed);
  size_t start = static_cast<size_t>(at * kSampleRate);
  // Whatever part of the note runs past the end of `out` is dropped, which keeps the effect's
  // length fixed.
  for (size_t i = 0; i < v.size() && start + i < out.size(); ++i) out[start + i] += gain * v[i];
  return out;
}

// Odd harmonics up to the fifth: a soft square, the sound of old game chips.
double square(double phase) { return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5; }

double rise(double t, double seconds) { return std::fmin(1.0, t / seconds); }

}  // namespace

std::vector<float> beepEffect(size_t frames) {
  const double seconds = static_cast<double>(frames) / kSampleRate;
  return faded(shaped(frames, [&](double t) {
    return rise(t, 0.004) * std::fmin(1.0, (seconds - t) / 0.04) * 0.6 * square(2 * kPi * 1318.5 * t);
  }));
}

std::vector<float> buttonEffect(size_t frames) {
  Noise noise(7);
  return faded(shaped(frames, [&](double t) {
    return thump(600.0, 2.0, 0.015, 0.03, t) * rise(t, 0.001) + noise.next() * std::exp(-t / 0.0015) * 0.3;
  }));
}

std::vector<float> touchEffect(size_t frames) {
  Noise noise(11);
  Filter body;
  body.tune(2400.0, 4.0);
  return faded(shaped(frames, [&](double t) {
    // The decay is applied before the filter, so the filter's own ringing can outlast the noise
    // burst.
    body.tick(noise.next() * std::exp(-t / 0.004));
    return std::sin(2 * kPi * 1900.0 * t) * std::exp(-t / 0.012) * 0.7 + body.band * 1.5;
  }));
}

std::vector<float> equipEffect(size_t frames) {
  Noise noise(13);
  Filter clank;
  clank.tune(3200.0, 3.0);
  std::vector<float> out = shaped(frames, [&](double t) {
    clank.tick(noise.next());
    double ring = std::sin(2 * kPi * 2350.0 * t) * 0.3 + std::sin(2 * kPi * 3670.0 * t) * 0.2;
    // Here the decay comes after the filter, so clank and ring die away together.
    return (clank.band * 1.2 + ring) * std::exp(-t / 0.035);
  });
  out = withVoice(std::move(out), 0.06, Timbre::Bell, "A5", 0.05, 0.5f, 1);
  return faded(withVoice(std::move(out), 0.16, Timbre::Bell, "E6", 0.2, 0.5f, 2), 0.1);
}

std::vector<float> logoEffect(size_t frames) {
  Noise noise(17);
  Filter dust;
  dust.tune(700.0, 0.7);
  std::vector<float> out = shaped(frames, [&](double t) {
    dust.tick(noise.next());
    return thump(42.0, 2.67, 0.06, 0.18, t) + dust.low * 1.5 * std::exp(-t / 0.05);
  });
  return faded(withVoice(std::move(out), 0.0, Timbre::Bell, "D4", 0.1, 0.15f, 3), 0.08);
}

std::vector<float> startEffect(size_t frames) {
  Noise noise(19);
  Filter shimmer;
  shimmer.tune(9000.0, 1.0);
  std::vector<float> out = shaped(frames, [&](double t) {
    shimmer.tick(noise.next());
    return shimmer.high * 0.12 * rise(t, 0.2) * std::exp(-t / 0.3);
  });
  const char* notes[] = {"D5", "F#5", "A5", "D6"};
  const char* octaveUp[] = {"D6", "F#6", "A6", "D7"};
  for (int k = 0; k < 4; ++k) {
    out = withVoice(std::move(out), 0.07 * k, Timbre::Brass, notes[k], k == 3 ? 0.35 : 0.06, 0.5f, 10 + k);
    out = withVoice(std::move(out), 0.07 * k, Timbre::Bell, octaveUp[k], 0.05, 0.25f, 20 + k);
  }
  return faded(std::move(out), 0.2);
}

std::vector<float> coinEffect(size_t frames) {
  return faded(shaped(frames, [](double t) {
    bool first = t < 0.07;
    // The decay starts from 1 at 0.07 s, so the envelope does not jump when the second note
    // begins.
    double env = first ? 1.0 : std::exp(-(t - 0.07) / 0.12);
    return 0.6 * env * square(2 * kPi * (first ? 987.8 : 1318.5) * t) * rise(t, 0.002);
  }), 0.03);
}

std::vector<float> explosionEffect(size_t frames) {
  Noise noise(23), crackle(29);
  Filter roar;
  size_t i = 0;
  return faded(shaped(frames, [&](double t) {
    // Retuning every 16 samples saves a tan and an exp on the others. The first call sees i at 0,
    // so the filter has its coefficients before its first tick; the cutoff then falls from 4180 Hz
    // towards 180 Hz.
    if (i++ % 16 == 0) roar.tune(180.0 + 4000.0 * std::exp(-t / 0.08), 0.9);
    roar.tick(noise.next());
    // About one draw in 400 passes 0.995, some 110 a second; a second draw then sets the size and
    // sign of the pop.
    double pop = crackle.next() > 0.995 ? crackle.next() * std::exp(-t / 0.15) : 0.0;
    return rise(t, 0.003) * (roar.low * 1.6 * std::exp(-t / 0.22) + thump(38.0, 3.37, 0.05, 0.2, t) + pop);
  }), 0.1);
}

std::vector<float> pickupEffect(size_t frames) {
  Noise noise(31);
  Filter sparkle;
  sparkle.tune(7000.0, 2.0);
  // Summed step by step because the pitch moves: multiplying the current frequency by t would give
  // the wrong pitch during the glide from 1046.5 Hz to 2093 Hz.
  double phase = 0;
  std::vector<float> out = shaped(frames, [&](double t) {
    // A quick glide up an octave, then held while it fades.
    phase += 2 * kPi * 1046.5 * std::pow(2.0, std::fmin(1.0, t / 0.12)) / kSampleRate;
    sparkle.tick(noise.next());
    // asin(sin) folds the phase into a triangle wave, and 2 / pi scales it to [-1, 1].
    double triangle = std::asin(std::sin(phase)) * 2 / kPi;
    return rise(t, 0.005) * std::exp(-t / 0.14) * (0.7 * triangle + 0.5 * sparkle.band);
  });
  return faded(withVoice(std::move(out), 0.12, Timbre::Bell, "G6", 0.05, 0.2f, 4), 0.05);
}

std::vector<float> whooshEffect(size_t frames) {
  const double seconds = static_cast<double>(frames) / kSampleRate;
  Noise noise(37);
  Filter air;
  size_t i = 0;
  return faded(shaped(frames, [&](double t) {
    double x = t / seconds;
    if (i++ % 16 == 0) air.tune(500.0 + 2500.0 * std::sin(kPi * x), 1.6);
    air.tick(noise.next());
    // The swell peaks near x = 0.36 and is back at zero by x = 0.71; the clamp holds it there, so
    // the rest is silent.
    return air.band * std::pow(std::sin(kPi * std::fmin(1.0, x * 1.4)), 2.0);
  }));
}

}  // namespace soundgen
