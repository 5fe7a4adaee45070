/*
 * Advances a 48-bit state once per draw and returns its upper bits, so the different draws share
 * one sequence and their order matters.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xBULL;
constexpr uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

void Random48::seed(long seedValue) {
  m_state = ((static_cast<uint64_t>(seedValue) & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

void Random48::step() { m_state = (kMultiplier * m_state + kIncrement) & kMask; }

long Random48::nextLong() {
  step();
  // Dropping 17 of 48 bits leaves 31, hence never negative.
  return static_cast<long>(m_state >> 17);
}

double Random48::nextDouble() {
  step();
  return static_cast<double>(m_state) / static_cast<double>(1ULL << 48);
}

long Random48::nextSignedLong() {
  step();
  // The top 32 bits are reread as signed: 0xFFFFFFFF becomes -1.
  return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(m_state >> 16)));
}

Random48& globalRandom() {
  static Random48 generator;
  return generator;
}

}  // namespace engine
