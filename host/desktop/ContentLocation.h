#pragma once
// Where the content pack is. A folder given with --content is used as it
// stands; otherwise the first of these that holds a pack: the pack the build
// tree assembles (when the program runs from that tree), <prefix>/share/
// dragon-shmup beside the installed program, then dragon-shmup in each of the
// desktop's data folders.

#include <optional>
#include <string>
#include <vector>

namespace host {

struct ContentPlaces {
  std::string program;                   // the running program, links resolved
  std::string buildDir;                  // the tree the program was built in
  std::string buildContent;              // the pack that tree assembles
  std::vector<std::string> dataFolders;  // the desktop's data folders, in order
};

// The places of this process: its own program file, the tree it was built in
// and the desktop's data folders of the environment.
ContentPlaces contentPlacesOfThisProgram();

// The folders looked in when no folder is given, in order.
std::vector<std::string> contentCandidates(const ContentPlaces& places);

// Whether the folder holds a pack (its table of general settings).
bool holdsContentPack(const std::string& dir);

// The pack's folder, or nothing and one line in error naming where it looked.
std::optional<std::string> locateContent(const std::string& given, const ContentPlaces& places, std::string* error);

}  // namespace host
