// The desktop host. For now it only boots the engine's file layer on the
// content folder and steps no frames: the window comes with the renderer.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

void printHelp() {
  std::printf(
      "usage: dragon-shmup [options]\n"
      "  --help              show this text\n"
      "  --content DIR       folder of the content pack\n"
      "  --profile-dir DIR   folder for the player profile and logs\n"
      "  --headless          run without a window\n"
      "  --frames N          stop after N frames\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = "content";
  std::string profileDir;
  long frames = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help") {
      printHelp();
      return 0;
    } else if (arg == "--content") {
      content = value("--content");
    } else if (arg == "--profile-dir") {
      profileDir = value("--profile-dir");
    } else if (arg == "--frames") {
      frames = std::strtol(value("--frames"), nullptr, 10);
    } else if (arg == "--headless") {
    } else {
      std::fprintf(stderr, "unknown option %s (see --help)\n", arg.c_str());
      return 2;
    }
  }
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setContentRoot(content);
  if (!profileDir.empty()) files.setWritablePath(profileDir);
  engine::log("APP", "headless run of %ld frames on %s (the window is not built yet)", frames,
              files.getContentRoot().c_str());
  return 0;
}
