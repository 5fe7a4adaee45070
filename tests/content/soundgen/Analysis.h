#pragma once
// Measures of decoded sound the tests judge music and effects by.

#include <array>
#include <cstddef>
#include <vector>

// How far the jump from a loop's last sample to its first stands out: the
// seam's step divided by the largest step within `span` samples either side.
// Up to about 1 the seam sounds like any other moment; far above it clicks.
double seamRatio(const std::vector<float>& loop, size_t span);

// RMS level of the loudest `window`-sample stretch, in dB below full scale.
double loudestDb(const std::vector<float>& x, size_t window);
double rmsDb(const std::vector<float>& x);
double peak(const std::vector<float>& x);

// How much of the music's sound falls on each pitch class (0 = C), overtones discounted.
std::array<double, 12> pitchClasses(const std::vector<float>& x);
// How well pitch classes fit a key's profile: a correlation from -1 to 1.
double keyFit(const std::array<double, 12>& chroma, int tonic, bool minor);

// How sharply the music's onsets line up on a beat of `beatSeconds`: the
// fullest of 48 phases over the mean, about 1 for no pulse at all.
double pulseStrength(const std::vector<float>& x, double beatSeconds);
