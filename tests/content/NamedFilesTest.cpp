// Every file the tables and level scripts name exists in the built content
// pack, so no table points the game at a picture, sheet, skeleton or sound
// that was never made.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/ContentFolders.h"

namespace fs = std::filesystem;

namespace {

// File names as the tables write them: a path ending in one of the content's extensions.
std::set<std::string> namedFiles(const fs::path& xmlDir) {
  static const std::regex kName(R"([A-Za-z0-9_][A-Za-z0-9_./-]*\.(png|jpg|plist|json|atlas|ExportJson|ogg|mp3|fsh|vsh))");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(xmlDir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), kName), end; it != end; ++it) names.insert(it->str());
  }
  return names;
}

}  // namespace

TEST(ContentPack, EveryFileATableNamesIsInThePack) {
  const std::string built = testing_support::builtContentDir();
  ASSERT_TRUE(fs::is_directory(built)) << built;
  const std::set<std::string> names = namedFiles(fs::path(testing_support::sourceContentDir()) / "xml");
  ASSERT_GT(names.size(), 100u) << "the tables name the game's pictures, sheets, skeletons and sounds";
  std::string missing;
  for (const std::string& name : names)
    if (!fs::is_regular_file(fs::path(built) / name)) missing += " " + name;
  EXPECT_TRUE(missing.empty()) << "named by a table but not in the pack:" << missing;
}

// A particle file names its picture relative to its own folder, as the engine reads it.
TEST(ContentPack, EveryParticlePictureLiesBesideItsFile) {
  const std::string built = testing_support::builtContentDir();
  ASSERT_TRUE(fs::is_directory(built)) << built;
  static const std::regex kTexture(R"(<key>textureFileName</key>\s*<string>([^<]*)</string>)");
  int particles = 0;
  std::string missing;
  for (const auto& entry : fs::recursive_directory_iterator(built)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".plist") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    if (s.find("<key>maxParticles</key>") == std::string::npos) continue;  // a sprite sheet
    ++particles;
    std::smatch m;
    if (!std::regex_search(s, m, kTexture) || !fs::is_regular_file(entry.path().parent_path() / m[1].str()))
      missing += " " + fs::relative(entry.path(), built).string();
  }
  EXPECT_GT(particles, 10);
  EXPECT_TRUE(missing.empty()) << "particle files whose picture is not beside them:" << missing;
}
