/*
 * Packs a payload into a self-checking enciphered byte block and unpacks it again. Sealing writes
 * a plain header, with the CRC taken over the plain payload, then enciphers the padded body as
 * little-endian words. Opening tests the header and total size before deciphering; the CRC comes
 * last because it needs the plain bytes. Both directions share bodySizeFor, so they agree on the
 * padding.
 */
#include "engine/platform/CipherContainer.h"

#include <cstring>

#include "engine/platform/Crc32.h"
#include "engine/platform/LittleEndian.h"

namespace engine {
namespace {

constexpr uint8_t kMagic[4] = {'D', 'S', 'P', 'F'};

// Rounds up to whole words with a floor of two: 0 and 5 give 8, 9 gives 12. The 64-bit sum keeps a
// header length near 2^32 from wrapping.
uint64_t bodySizeFor(uint64_t payloadSize) {
  uint64_t rounded = (payloadSize + 3) / 4 * 4;
  return rounded < 8 ? 8 : rounded;
}

std::vector<uint32_t> wordsOf(const uint8_t* bytes, size_t size) {
  std::vector<uint32_t> words(size / 4);
  for (size_t i = 0; i < words.size(); ++i) words[i] = loadLe32(bytes + 4 * i);
  return words;
}

std::optional<std::vector<uint8_t>> fail(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> sealCipherContainer(const void* payload, size_t size, const xxtea::Key& key) {
  const size_t bodySize = static_cast<size_t>(bodySizeFor(size));
  std::vector<uint8_t> out(kCipherHeaderSize + bodySize, 0);
  std::memcpy(out.data(), kMagic, 4);
  storeLe32(out.data() + 4, kCipherFormatVersion);
  storeLe32(out.data() + 8, static_cast<uint32_t>(size));
  storeLe32(out.data() + 12, crc32(payload, size));
  if (size) std::memcpy(out.data() + kCipherHeaderSize, payload, size);
  std::vector<uint32_t> words = wordsOf(out.data() + kCipherHeaderSize, bodySize);
  xxtea::encipher(words.data(), words.size(), key);
  for (size_t i = 0; i < words.size(); ++i) storeLe32(out.data() + kCipherHeaderSize + 4 * i, words[i]);
  return out;
}

std::optional<std::vector<uint8_t>> openCipherContainer(const uint8_t* bytes, size_t size, const xxtea::Key& key,
                                                        std::string* why) {
  if (size < kCipherHeaderSize) return fail(why, "shorter than its header");
  if (std::memcmp(bytes, kMagic, 4) != 0) return fail(why, "not an enciphered file");
  if (loadLe32(bytes + 4) != kCipherFormatVersion) return fail(why, "unknown format version");
  const uint32_t length = loadLe32(bytes + 8);
  // The header test above keeps this subtraction from wrapping. Demanding the exact size also
  // means the resize below can only cut padding off, never grow the body.
  if (size - kCipherHeaderSize != bodySizeFor(length)) return fail(why, "truncated or padded");
  std::vector<uint32_t> words = wordsOf(bytes + kCipherHeaderSize, size - kCipherHeaderSize);
  xxtea::decipher(words.data(), words.size(), key);
  std::vector<uint8_t> body(words.size() * 4);
  for (size_t i = 0; i < words.size(); ++i) storeLe32(body.data() + 4 * i, words[i]);
  body.resize(length);
  if (crc32(body.data(), body.size()) != loadLe32(bytes + 12)) return fail(why, "checksum mismatch");
  return body;
}

}  // namespace engine
