#pragma once
// Decodes the pack's sound files the way a player would: Ogg Vorbis through
// vorbisfile, MP3 through mpg123 with its gapless handling.

#include <string>
#include <vector>

// Mono samples in [-1, 1]; empty when the file cannot be read or decoded.
std::vector<float> decodeSound(const std::string& path);
