#pragma once
// XXTEA (the corrected block TEA of Wheeler and Needham) over 32-bit words
// with a 128-bit key. Blocks of fewer than two words are left as they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
namespace xxtea {

using Key = std::array<uint32_t, 4>;

// The key of a 16-character text: its bytes taken as four little-endian words.
Key keyFromText(const std::string& text);

void encipher(uint32_t* words, size_t count, const Key& key);
void decipher(uint32_t* words, size_t count, const Key& key);

}  // namespace xxtea
}  // namespace engine
