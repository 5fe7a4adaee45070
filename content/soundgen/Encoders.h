#pragma once
// Mono samples in [-1, 1] at kSampleRate into a complete file image; empty on failure.

#include <cstdint>
#include <vector>

namespace soundgen {

// `quality` is libvorbis's VBR quality (-0.1 to 1).
std::vector<uint8_t> encodeOgg(const std::vector<float>& pcm, int serial, float quality);
// Constant bit rate with the LAME tag, so decoders cut the encoder's delay and
// padding and the sound decodes to exactly its own length.
std::vector<uint8_t> encodeMp3(const std::vector<float>& pcm);

}  // namespace soundgen
