#pragma once
// The container of an enciphered file, all integers little-endian:
//
//   offset  size  field
//        0     4  magic "DSPF"
//        4     4  format version (1)
//        8     4  payload length in bytes
//       12     4  CRC-32 of the payload
//       16     n  the payload, zero-padded to whole words and at least two
//                 words (n = max(8, length rounded up to 4)), enciphered with XXTEA
//
// Opening checks every field, the file size and the CRC, so a truncated or
// damaged file (or one enciphered under another key) is told apart from a good one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Xxtea.h"

namespace engine {

constexpr size_t kCipherHeaderSize = 16;
constexpr uint32_t kCipherFormatVersion = 1;

std::vector<uint8_t> sealCipherContainer(const void* payload, size_t size, const xxtea::Key& key);

// The payload, or nothing with the reason in `why` when the bytes are not a good container.
std::optional<std::vector<uint8_t>> openCipherContainer(const uint8_t* bytes, size_t size, const xxtea::Key& key,
                                                        std::string* why = nullptr);

}  // namespace engine
