// soundgen <content folder> <sound name>...
// Writes every named sound below the folder; the name's extension (.ogg or
// .mp3) chooses the encoding. Each file is written to a temporary name and
// renamed, so a failed run leaves no half file behind.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Encoders.h"
#include "Synth.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soundgen <content folder> <sound name>...\n");
    return 2;
  }
  std::filesystem::path root = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string name = argv[i];
    std::vector<int16_t> pcm = synthesise(name);
    std::vector<uint8_t> bytes;
    if (endsWith(name, ".ogg")) {
      bytes = encodeOgg(pcm, static_cast<int>(nameHash(name) & 0x7fffffff));
    } else if (endsWith(name, ".mp3")) {
      bytes = encodeMp3(pcm);
    } else {
      std::fprintf(stderr, "soundgen: %s: only .ogg and .mp3 are made\n", name.c_str());
      return 1;
    }
    if (bytes.empty() || !writeFile(root / name, bytes)) {
      std::fprintf(stderr, "soundgen: cannot make %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
