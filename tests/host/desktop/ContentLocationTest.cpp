// Where the program finds its content pack, on a small tree of folders: a
// build tree, an installed prefix and two desktop data folders, each with or
// without a pack.

#include "host/desktop/ContentLocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

// The folders a case may fill with a pack, relative to the tree's root.
const char* const kBuildPack = "build/content";
// An installed program reaches this place from its own path: usr/bin/dragon-shmup leads to
// usr/share/dragon-shmup.
const char* const kInstalledPack = "usr/share/dragon-shmup";
const char* const kHomePack = "home/.local/share/dragon-shmup";
const char* const kSystemPack = "sys/share/dragon-shmup";
const char* const kBuiltProgram = "build/host/desktop/dragon-shmup";
const char* const kInstalledProgram = "usr/bin/dragon-shmup";

// One file, xml/info.xml, is enough for the search to count a folder as a pack.
void addPack(const TempDir& root, const std::string& relative) {
  root.write(relative + "/xml/info.xml", "<info/>");
}

// The root's path is joined without a slash, so it must end in one. The data folders stand in
// order of preference, home before system, and without dragon-shmup, which the search adds itself.
host::ContentPlaces placesIn(const TempDir& root, const std::string& program) {
  return host::ContentPlaces{root.path() + program, root.path() + "build", root.path() + kBuildPack,
                             {root.path() + "home/.local/share", root.path() + "sys/share"}};
}

}  // namespace

TEST(ContentLocation, TakesTheFirstPlaceThatHoldsAPack) {
  // The build-old row guards against comparing paths as bare text: build-old/dragon-shmup starts
  // with the same letters as the build folder but is not inside it, so the pack in build/content
  // must be passed over for the data home's.
  struct Case {
    const char* what;
    const char* program;
    std::vector<const char*> packs;
    const char* found;
  } cases[] = {
      {"the build tree's own pack first", kBuiltProgram, {kBuildPack, kInstalledPack, kHomePack}, kBuildPack},
      {"a build without its pack goes on to the data folders", kBuiltProgram, {kSystemPack}, kSystemPack},
      {"an installed program ignores the build tree", kInstalledProgram, {kBuildPack, kInstalledPack},
       kInstalledPack},
      {"a folder beside the build tree is not in it", "build-old/dragon-shmup", {kBuildPack, kHomePack}, kHomePack},
      {"the data home before the system's data folders", kInstalledProgram, {kHomePack, kSystemPack}, kHomePack},
      {"a later data folder when the earlier ones have none", kInstalledProgram, {kSystemPack}, kSystemPack},
  };
  for (const Case& c : cases) {
    // Each row gets a new tree, since a pack left by an earlier row could be found first.
    TempDir root;
    for (const char* pack : c.packs) addPack(root, pack);
    std::string error;
    // The empty first argument means that no folder was given, so the places are searched.
    auto found = host::locateContent("", placesIn(root, c.program), &error);
    ASSERT_TRUE(found) << c.what << ": " << error;
    EXPECT_EQ(*found, root.path() + c.found) << c.what;
  }
}

TEST(ContentLocation, AFolderWithoutThePacksTablesIsPassedOver) {
  TempDir root;
  // The folder exists and is not empty but has no xml/info.xml, so the search must go on to the
  // system's data folder.
  root.write(std::string(kHomePack) + "/profile.dat", "the player's profile lives here too");
  addPack(root, kSystemPack);
  std::string error;
  auto found = host::locateContent("", placesIn(root, kInstalledProgram), &error);
  ASSERT_TRUE(found) << error;
  EXPECT_EQ(*found, root.path() + kSystemPack);
}

TEST(ContentLocation, AGivenFolderWinsAndIsNeverReplaced) {
  TempDir root;
  // This pack would win a search for the built program, so finding "mine" shows that the given
  // folder comes before it.
  addPack(root, kBuildPack);
  addPack(root, "mine");
  std::string error;
  auto found = host::locateContent(root.path() + "mine", placesIn(root, kBuiltProgram), &error);
  ASSERT_TRUE(found) << error;
  EXPECT_EQ(*found, root.path() + "mine");

  // A given folder without a pack is an error even when another place holds one.
  EXPECT_FALSE(host::locateContent(root.path() + "empty", placesIn(root, kBuiltProgram), &error));
  EXPECT_NE(error.find(root.path() + "empty"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(ContentLocation, NoPackAnywhereNamesEveryPlaceLookedInOnOneLine) {
  TempDir root;
  std::string error;
  EXPECT_FALSE(host::locateContent("", placesIn(root, kBuiltProgram), &error));
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // The second place follows from the program's path: build/host/desktop/dragon-shmup gives
  // build/host/share/dragon-shmup.
  const std::string looked[] = {kBuildPack, "build/host/share/dragon-shmup", kHomePack, kSystemPack};
  size_t at = 0;
  for (const std::string& place : looked) {
    // Starting from the previous match tests the order too: a place named too early is not found.
    size_t next = error.find(root.path() + place, at);
    ASSERT_NE(next, std::string::npos) << place << " is not named, or not in order: " << error;
    at = next;
  }
}
