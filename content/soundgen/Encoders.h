#pragma once
// Mono 16-bit samples at kSampleRate into a complete file image; empty on failure.

#include <cstdint>
#include <vector>

std::vector<uint8_t> encodeOgg(const std::vector<int16_t>& pcm, int serial);
std::vector<uint8_t> encodeMp3(const std::vector<int16_t>& pcm);
