/*
 * Renders each note through its instrument, adds it to a dry loop and a reverb send, and folds the
 * room's answer back in. Levelling is a separate pass over finished samples that measures loudness
 * first and then scales and rounds each sample.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "Room.h"
#include "Voices.h"

namespace soundgen {

std::vector<float> renderLoop(const Track& track) {
  const size_t frames = track.frames();
  std::vector<float> dry(frames, 0.0f), send(frames, 0.0f);
  const double secondsPerBeat = 60.0 / track.bpm;
  uint32_t seed = 1;
  for (const Part& part : track.parts) {
    for (const Note& note : part.notes) {
      // The odd multiplier spreads the counter over 32 bits, wrapping on overflow, so each note
      // gets its own repeatable seed. Seeds follow part and note order.
      std::vector<float> v = voice(part.timbre, hzOf(note.pitch), note.beats * secondsPerBeat, note.velocity, seed++ * 2654435761u);
      size_t at = track.frameOf(note.beat) % frames;
      for (float s : v) {
        float x = s * part.gain;
        dry[at] += x;
        send[at] += x * part.reverb;
        // A tail longer than the loop simply goes round again.
        if (++at == frames) at = 0;
      }
    }
  }
  std::vector<float> wet = loopedRoom(send);
  for (size_t i = 0; i < frames; ++i) dry[i] += wet[i];
  // A loop's mean is its DC: removing it leaves the seam untouched.
  double mean = 0;
  for (float s : dry) mean += s;
  mean /= static_cast<double>(frames);
  for (float& s : dry) s = static_cast<float>(s - mean);
  return dry;
}

void level(std::vector<float>& samples, double window, double rmsDb, double ceiling) {
  const size_t w = std::max<size_t>(1, std::min(samples.size(), static_cast<size_t>(window * kSampleRate)));
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    // Keeps a running sum of the last w squares; only full windows are compared.
    if (i >= w) sum -= static_cast<double>(samples[i - w]) * samples[i - w];
    if (i + 1 >= w) loudest = std::max(loudest, sum / static_cast<double>(w));
  }
  // Silent or empty input is left alone, which also avoids dividing by zero.
  if (loudest <= 0) return;
  // For example, -20 dB asks for an RMS of 0.1; a loudest mean square of 0.04 is an RMS of 0.2, so
  // the gain is 0.5.
  const double gain = std::pow(10.0, rmsDb / 20.0) / std::sqrt(loudest);
  // Above the knee, peaks bend smoothly towards the ceiling and never reach it.
  const double knee = 0.7 * ceiling;
  for (float& s : samples) {
    double x = s * gain;
    double a = std::fabs(x);
    // The curve leaves the knee with slope 1. With a ceiling of 0.9 the knee is 0.63, and a peak
    // of 0.9 becomes about 0.836.
    if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    s = static_cast<float>(std::copysign(a, x));
  }
}

}  // namespace soundgen
