/*
 * Builds each path from the environment at the time of the call and falls back to fixed defaults,
 * without checking that the folders exist.
 */
#include "engine/platform/XdgFolders.h"

#include <cstdlib>

namespace engine {

namespace {

std::string homeOr(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  // Unset, empty and relative values all fail this test and take the fallback.
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + fallbackUnderHome;
}

}  // namespace

std::string xdgDataHome() { return homeOr("XDG_DATA_HOME", "/.local/share"); }

std::string xdgConfigHome() { return homeOr("XDG_CONFIG_HOME", "/.config"); }

std::vector<std::string> xdgDataFolders() {
  std::vector<std::string> folders{xdgDataHome()};
  const char* value = std::getenv("XDG_DATA_DIRS");
  std::string list = value && *value ? value : "/usr/local/share:/usr/share";
  size_t start = 0;
  // An empty piece, as after a trailing ':', is cut out like the others and dropped below.
  // "/a/:b:/c" adds "/a" and "/c": the first loses its slash, "b" is relative.
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    std::string folder = list.substr(start, end - start);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
    start = end + 1;
  }
  return folders;
}

}  // namespace engine
