// soundgen <content folder> <sound name>...
// Writes every named sound of the catalogue below the folder; the name's
// extension (.ogg or .mp3) chooses the encoding. Each file is written to a
// temporary name and renamed, so a failed run leaves no half file behind.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "Catalogue.h"
#include "Encoders.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// FNV-1a of the name: each Ogg file gets its own stream serial, the same every build.
int serialOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h & 0x7fffffff);
}

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

bool make(const std::filesystem::path& root, const std::string& name) {
  const soundgen::SoundInfo* info = soundgen::findSound(name);
  if (!info) {
    std::fprintf(stderr, "soundgen: %s: no such sound in the catalogue\n", name.c_str());
    return false;
  }
  std::vector<float> pcm = soundgen::renderSound(name);
  std::vector<uint8_t> bytes;
  if (endsWith(name, ".ogg")) {
    bytes = soundgen::encodeOgg(pcm, serialOf(name), info->loop ? 0.4f : 0.5f);
  } else if (endsWith(name, ".mp3")) {
    bytes = soundgen::encodeMp3(pcm);
  } else {
    std::fprintf(stderr, "soundgen: %s: only .ogg and .mp3 are made\n", name.c_str());
    return false;
  }
  if (bytes.empty() || !writeFile(root / name, bytes)) {
    std::fprintf(stderr, "soundgen: cannot make %s\n", name.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soundgen <content folder> <sound name>...\n");
    return 2;
  }
  try {
    for (int i = 2; i < argc; ++i)
      if (!make(argv[1], argv[i])) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
