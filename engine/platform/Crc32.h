#pragma once
// CRC-32 of the IEEE 802.3 polynomial (reflected 0xEDB88320, initial and final value all ones).

#include <cstddef>
#include <cstdint>

namespace engine {

uint32_t crc32(const void* data, size_t size);

}  // namespace engine
