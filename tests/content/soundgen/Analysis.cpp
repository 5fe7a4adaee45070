#include "Analysis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

double meanSquare(const float* x, size_t n) {
  double sum = 0;
  for (size_t i = 0; i < n; ++i) sum += static_cast<double>(x[i]) * x[i];
  return n ? sum / static_cast<double>(n) : 0.0;
}

double toDb(double ms) { return ms > 0 ? 10.0 * std::log10(ms) : -300.0; }

// Power of one frequency over a frame (Goertzel).
double power(const float* x, size_t n, double hz) {
  double c = 2.0 * std::cos(2.0 * kPi * hz / kRate), s1 = 0, s2 = 0;
  for (size_t i = 0; i < n; ++i) {
    double s0 = x[i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

double correlation(const double* a, const double* b, int n) {
  double ma = 0, mb = 0;
  for (int i = 0; i < n; ++i) ma += a[i], mb += b[i];
  ma /= n, mb /= n;
  double ab = 0, aa = 0, bb = 0;
  for (int i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

}  // namespace

double seamRatio(const std::vector<float>& loop, size_t span) {
  const size_t n = loop.size();
  if (n < 2 * span + 2) return 0;
  double largest = 0;
  for (size_t i = 1; i < span; ++i) {
    largest = std::max(largest, std::fabs(static_cast<double>(loop[i]) - loop[i - 1]));
    largest = std::max(largest, std::fabs(static_cast<double>(loop[n - i]) - loop[n - i - 1]));
  }
  double seam = std::fabs(static_cast<double>(loop[0]) - loop[n - 1]);
  return largest > 0 ? seam / largest : (seam > 0 ? 1e9 : 0.0);
}

double loudestDb(const std::vector<float>& x, size_t window) {
  window = std::min(window, x.size());
  double loudest = 0;
  for (size_t at = 0; at + window <= x.size(); at += std::max<size_t>(1, window / 8))
    loudest = std::max(loudest, meanSquare(x.data() + at, window));
  return toDb(loudest);
}

double rmsDb(const std::vector<float>& x) { return toDb(meanSquare(x.data(), x.size())); }

double peak(const std::vector<float>& x) {
  double p = 0;
  for (float v : x) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

std::array<double, 12> pitchClasses(const std::vector<float>& x) {
  std::array<double, 12> chroma{};
  const size_t frame = 8192;
  for (size_t at = 0; at + frame <= x.size(); at += 2 * frame) {
    double amp[96] = {};
    for (int pitch = 48; pitch < 96; ++pitch)
      amp[pitch] = std::sqrt(power(x.data() + at, frame, 440.0 * std::pow(2.0, (pitch - 69) / 12.0)));
    // From the lowest note up, take away what its overtones lend the notes
    // above (the octave, the twelfth, the double octave), so a note does not
    // count as its own fifth.
    for (int pitch = 48; pitch < 96; ++pitch) {
      chroma[pitch % 12] += amp[pitch];
      const int overtones[] = {12, 19, 24};
      const double shares[] = {0.5, 0.33, 0.25};
      for (int k = 0; k < 3; ++k)
        if (pitch + overtones[k] < 96)
          amp[pitch + overtones[k]] = std::max(0.0, amp[pitch + overtones[k]] - shares[k] * amp[pitch]);
    }
  }
  return chroma;
}

double keyFit(const std::array<double, 12>& chroma, int tonic, bool minor) {
  // Krumhansl and Kessler's key profiles, from the tonic up.
  static const double kMajor[12] = {6.35, 2.23, 3.48, 2.33, 4.38, 4.09, 2.52, 5.19, 2.39, 3.66, 2.29, 2.88};
  static const double kMinor[12] = {6.33, 2.68, 3.52, 5.38, 2.60, 3.53, 2.54, 4.75, 3.98, 2.69, 3.34, 3.17};
  double rotated[12];
  for (int k = 0; k < 12; ++k) rotated[k] = chroma[(tonic + k) % 12];
  return correlation(rotated, minor ? kMinor : kMajor, 12);
}

double pulseStrength(const std::vector<float>& x, double beatSeconds) {
  // Onset strength: the rise of energy from one short hop to the next, in a
  // low band (drums' bodies, bass) and a high band (hats, attacks) apart.
  const size_t hop = 128;
  std::vector<double> onset;
  double low = 0, lastLow = 0, lastHigh = 0, lowEnergy = 0, highEnergy = 0;
  const double a = 1.0 - std::exp(-2.0 * kPi * 200.0 / kRate);
  for (size_t i = 0; i < x.size(); ++i) {
    low += a * (x[i] - low);
    lowEnergy += low * low;
    highEnergy += (x[i] - low) * (x[i] - low);
    if ((i + 1) % hop) continue;
    onset.push_back(std::max(0.0, lowEnergy - lastLow) + std::max(0.0, highEnergy - lastHigh));
    lastLow = lowEnergy, lastHigh = highEnergy, lowEnergy = highEnergy = 0;
  }
  // Fold the onsets onto one beat: on the music's own beat they pile up in a
  // few places; on any other period they smear out evenly.
  const int bins = 48;
  std::vector<double> folded(bins, 0.0);
  const double hopsPerBeat = beatSeconds * kRate / hop;
  for (size_t i = 0; i < onset.size(); ++i) {
    double phase = std::fmod(static_cast<double>(i) / hopsPerBeat, 1.0);
    folded[std::min(bins - 1, static_cast<int>(phase * bins))] += onset[i];
  }
  double sum = 0, top = 0;
  for (double f : folded) sum += f, top = std::max(top, f);
  return sum > 0 ? top * bins / sum : 0.0;
}
