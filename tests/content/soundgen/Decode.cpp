/*
 * Picks a decoder by the path's ending, compared case-sensitively, and collects the whole sound as
 * mono floats. Each decoder opens, drains and releases its own library handle; a failed open or an
 * unknown ending yields an empty vector.
 */
#include "Decode.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<float> decodeOgg(const std::string& path) {
  std::vector<float> out;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return out;
  // Only mono is read, from pcm[0]; a file with more channels comes back empty.
  if (ov_info(&file, -1)->channels == 1) {
    int section = 0;
    for (;;) {
      float** pcm = nullptr;
      long n = ov_read_float(&file, &pcm, 4096, &section);
      if (n <= 0) break;
      out.insert(out.end(), pcm[0], pcm[0] + n);
    }
  }
  ov_clear(&file);
  return out;
}

std::vector<float> decodeMp3(const std::string& path) {
  std::vector<float> out;
  mpg123_handle* h = mpg123_new(nullptr, nullptr);
  if (!h) return out;
  mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
  // Clearing the accepted formats first leaves the next line's as the sole output format, which
  // the cast to short relies on.
  mpg123_format_none(h);
  mpg123_format(h, 44100, MPG123_MONO, MPG123_ENC_SIGNED_16);
  if (mpg123_open(h, path.c_str()) == MPG123_OK) {
    alignas(short) unsigned char buffer[16384];
    size_t done = 0;
    int rc;
    do {
      rc = mpg123_read(h, buffer, sizeof buffer, &done);
      const short* s = reinterpret_cast<const short*>(buffer);
      for (size_t i = 0; i < done / 2; ++i) out.push_back(s[i] / 32768.0f);
    } while (rc == MPG123_OK || rc == MPG123_NEW_FORMAT);
    if (rc != MPG123_DONE) out.clear();
    mpg123_close(h);
  }
  mpg123_delete(h);
  return out;
}

}  // namespace

std::vector<float> decodeSound(const std::string& path) {
  if (endsWith(path, ".ogg")) return decodeOgg(path);
  if (endsWith(path, ".mp3")) return decodeMp3(path);
  return {};
}
