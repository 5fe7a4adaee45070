#pragma once
// The C library's 48-bit linear congruential generator (srand48/lrand48/drand48
// semantics), kept as our own state so that tests and replays can seed it and
// get the same sequence on every platform.

#include <cstdint>

namespace engine {

class Random48 {
 public:
  // srand48: the high 32 bits of the state are the seed's low 32 bits, the low 16 are 0x330E.
  void seed(long seedValue);
  // lrand48: a non-negative number in [0, 2^31).
  long nextLong();
  // drand48: a double in [0, 1).
  double nextDouble();
  // mrand48: a signed number in [-2^31, 2^31).
  long nextSignedLong();

  uint64_t state() const { return m_state; }

 private:
  void step();
  uint64_t m_state = 0x1234ABCD330EULL;  // the state srand48 has never been called on
};

// The process-wide generator the game rolls with.
Random48& globalRandom();

}  // namespace engine
