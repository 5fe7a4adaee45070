/*
 * Enciphers and deciphers an array of words in place, mixing each word with its two neighbours as
 * if the array were a ring. decipher undoes encipher step by step, so both need the same count and
 * key.
 */
#include "engine/platform/Xxtea.h"

#include "engine/platform/LittleEndian.h"

namespace engine {
namespace xxtea {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

uint32_t mix(uint32_t y, uint32_t z, uint32_t sum, size_t p, uint32_t e, const Key& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Short blocks get more rounds: 2 words give 6 + 26 = 32, 53 or more give 6. A count of 0 would
// divide by zero; the callers return before that.
uint32_t roundsFor(size_t count) { return static_cast<uint32_t>(6 + 52 / count); }

}  // namespace

Key keyFromText(const std::string& text) {
  uint8_t bytes[16] = {};
  // A shorter text leaves the remaining bytes zero; bytes past the 16th are ignored.
  for (size_t i = 0; i < 16 && i < text.size(); ++i) bytes[i] = static_cast<uint8_t>(text[i]);
  return {loadLe32(bytes), loadLe32(bytes + 4), loadLe32(bytes + 8), loadLe32(bytes + 12)};
}

void encipher(uint32_t* v, size_t n, const Key& key) {
  if (n < 2) return;
  uint32_t sum = 0;
  uint32_t z = v[n - 1];
  for (uint32_t rounds = roundsFor(n); rounds > 0; --rounds) {
    sum += kDelta;
    const uint32_t e = (sum >> 2) & 3;
    for (size_t p = 0; p < n; ++p) {
      const uint32_t y = v[(p + 1) % n];
      // z takes the word just changed, which is the left neighbour of the next p.
      z = v[p] += mix(y, z, sum, p, e, key);
    }
  }
}

void decipher(uint32_t* v, size_t n, const Key& key) {
  if (n < 2) return;
  const uint32_t rounds = roundsFor(n);
  // The sum encipher ended on, wrapped to 32 bits in the same way.
  uint32_t sum = rounds * kDelta;
  uint32_t y = v[0];
  for (uint32_t r = rounds; r > 0; --r) {
    const uint32_t e = (sum >> 2) & 3;
    // Going from the last word to the first gives mix the same y and z that encipher used at that
    // step.
    for (size_t p = n; p-- > 0;) {
      const uint32_t z = v[(p + n - 1) % n];
      y = v[p] -= mix(y, z, sum, p, e, key);
    }
    sum -= kDelta;
  }
}

}  // namespace xxtea
}  // namespace engine
