#pragma once
// Where the tests find the source tree, its content and the pack the build
// made: CTest sets DRAGON_SOURCE_DIR and DRAGON_CONTENT_DIR; without them the
// folders are taken relative to the working folder. Tests read the folders
// only through these.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// The source tree (test fixtures under tests/, content under content/).
inline std::string sourceTreeDir() {
  const char* source = std::getenv("DRAGON_SOURCE_DIR");
  return source ? source : ".";
}

// The packaged content of the source tree (tables, levels, art sources).
inline std::string sourceContentDir() { return sourceTreeDir() + "/content"; }

// The content pack the build made (pictures and sheets included).
inline std::string builtContentDir() {
  const char* dir = std::getenv("DRAGON_CONTENT_DIR");
  return dir ? dir : "content";
}

// Whether the build's content pack is there (its tables folder).
inline bool hasBuiltContent() { return std::filesystem::is_directory(builtContentDir() + "/xml"); }

}  // namespace testing_support
