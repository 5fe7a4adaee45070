/*
 * Finds the folder that holds the game's content pack. A folder given by the user is the only one
 * tried; otherwise an ordered list is made from the program's own place and the data folders, and
 * the first with the marker file wins.
 */
#include "host/desktop/ContentLocation.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/XdgFolders.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// Every pack has this table; the game reads it first.
constexpr const char* kPackMarker = "xml/info.xml";

// Resolves links and dots so that two spellings of one folder compare equal. If that fails, the
// path is only tidied as text.
std::string normal(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(path, ec);
  return (ec ? fs::path(path).lexically_normal() : p).string();
}

// The closing slash keeps "/a/build2" from counting as inside "/a/build". The folder itself does
// not count as inside either.
bool isInside(const std::string& path, const std::string& dir) {
  if (dir.empty()) return false;
  std::string base = dir.back() == '/' ? dir : dir + "/";
  return path.compare(0, base.size(), base) == 0;
}

}  // namespace

ContentPlaces contentPlacesOfThisProgram() {
  ContentPlaces places;
  std::error_code ec;
  // If the link cannot be read the path stays empty, and contentCandidates then leaves out the
  // places that depend on it.
  places.program = fs::read_symlink("/proc/self/exe", ec).string();
  places.buildDir = DRAGON_BUILD_DIR;
  places.buildContent = DRAGON_BUILD_CONTENT_DIR;
  places.dataFolders = engine::xdgDataFolders();
  return places;
}

std::vector<std::string> contentCandidates(const ContentPlaces& places) {
  std::vector<std::string> candidates;
  auto add = [&](const std::string& dir) {
    // A repeated folder keeps its first, higher place in the order.
    std::string n = normal(dir);
    for (const auto& c : candidates)
      if (c == n) return;
    candidates.push_back(n);
  };
  if (!places.program.empty()) {
    std::string program = normal(places.program);
    // The build's content is tried only by a program running from the build tree, and then ahead
    // of the installed content.
    if (isInside(program, normal(places.buildDir)) && !places.buildContent.empty()) add(places.buildContent);
    add((fs::path(program).parent_path() / DRAGON_INSTALLED_CONTENT_FROM_PROGRAM).string());
  }
  for (const auto& folder : places.dataFolders) add(folder + "/dragon-shmup");
  return candidates;
}

bool holdsContentPack(const std::string& dir) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(dir) / kPackMarker, ec);
}

// On failure the reason is written through error, which must not be null then; on success it is
// left untouched.
std::optional<std::string> locateContent(const std::string& given, const ContentPlaces& places, std::string* error) {
  if (!given.empty()) {
    if (holdsContentPack(given)) return given;
    *error = "no content pack in " + given + " (given with --content)";
    return std::nullopt;
  }
  std::vector<std::string> candidates = contentCandidates(places);
  for (const auto& dir : candidates)
    if (holdsContentPack(dir)) return dir;
  std::string looked;
  for (const auto& dir : candidates) looked += (looked.empty() ? "" : ", ") + dir;
  *error = "no content pack found; looked in " + looked + " (give one with --content DIR)";
  return std::nullopt;
}

}  // namespace host
