// The game as a player installs it: cmake --install into a fresh prefix, then
// the installed program run with only its own folders and an empty home.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/desktop/Options.h"
#include "tests/support/ShellRun.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::runShell;
using testing_support::ShellRun;

// A checking tool that passes the file without a word.
void expectQuiet(const std::string& command, const testing_support::TempDir& dir) {
  ShellRun check = runShell(command, dir);
  EXPECT_EQ(check.status, 0) << command << ": " << check.output;
  EXPECT_EQ(check.output, "") << command << " warns";
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Installed : public ::testing::Test {
 protected:
  // Every test gets its own installation. A failed assertion here is fatal, so gtest skips the
  // test body instead of reporting missing files one by one.
  void SetUp() override {
    // The --prefix option overrides the prefix chosen when the build was configured, so the files
    // land in this test's own folder.
    ShellRun install = runShell(std::string(DRAGON_CMAKE) + " --install " + DRAGON_BUILD_DIR + " --prefix " + prefix, dir);
    ASSERT_EQ(install.status, 0) << install.output;
  }

  // The installed program, headless, with a home and data folders that hold no pack.
  ShellRun play(const std::string& args) {
    // The assignments in front of the program hold for this one command and leave the test
    // process's environment alone. XDG_DATA_HOME is set but empty, which counts as unset, so the
    // search falls back to .local/share under HOME.
    return runShell("HOME=" + dir.path() + "home XDG_DATA_HOME= XDG_DATA_DIRS=" + dir.path() + "data " + prefix +
                     "bin/dragon-shmup --headless --profile-dir " + dir.path() + "profile " + args,
                 dir);
  }

  testing_support::TempDir dir;
  // Declared after dir because its initialiser calls dir.path(), and members are built in
  // declaration order. It ends with '/', so paths are appended without one.
  std::string prefix = dir.path() + "prefix/";
};

}  // namespace

// No --content is passed, so the run succeeds only if the program finds the pack by itself.
TEST_F(Installed, TheProgramFindsThePackBesideItAndPlaysTheFirstLevel) {
  ShellRun run = play("--frames 300 --seed 7 --stage 0");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("content pack: " + prefix + "share/dragon-shmup"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("level 0: arrows"), std::string::npos) << run.output;
}

TEST_F(Installed, EveryFileIsWhereTheDesktopLooksAndTheBuildsOwnFilesAreNot) {
  const char* present[] = {
      "bin/dragon-shmup",
      "share/dragon-shmup/xml/info.xml",
      "share/dragon-shmup/fonts/DejaVuSans.ttf",
      "share/dragon-shmup/fonts/wqy-microhei.ttc",
      "share/dragon-shmup/dragon.png",
      "share/applications/dragon-shmup.desktop",
      "share/icons/hicolor/48x48/apps/dragon-shmup.png",
      "share/icons/hicolor/128x128/apps/dragon-shmup.png",
      "share/icons/hicolor/256x256/apps/dragon-shmup.png",
      "share/man/man6/dragon-shmup.6",
  };
  for (const char* file : present) EXPECT_TRUE(std::filesystem::is_regular_file(prefix + file)) << file;
  struct stat program {};
  ASSERT_EQ(stat((prefix + "bin/dragon-shmup").c_str(), &program), 0);
  // Only the execute bit for others is tested; an owner's or group's bit alone would not pass.
  EXPECT_TRUE(program.st_mode & S_IXOTH) << "every user may run the program";

  const char* absent[] = {"CMakeFiles", "cmake_install.cmake", "generator", "soundgen", "icons", "contact-sheet.png"};
  for (const char* file : absent)
    EXPECT_FALSE(std::filesystem::exists(prefix + "share/dragon-shmup/" + file)) << file << " is not the game's";
}

TEST_F(Installed, TheDesktopEntryIsValidAndNamesTheInstalledProgramAndIcon) {
  std::string entry = prefix + "share/applications/dragon-shmup.desktop";
  expectQuiet("desktop-file-validate " + entry, dir);
  std::string text = readFile(entry);
  // The newline before the key ties the match to the start of a line. For "Icon" the search is for
  // "\nIcon=", and the step of 4 + 2 skips the newline, the key and the '='. A missing key gives
  // an empty string, which fails the checks below: "bin/" alone is a folder, not a regular file.
  auto value = [&](const std::string& key) {
    size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return std::string();
    at += key.size() + 2;
    return text.substr(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(value("Categories"), "Game;ArcadeGame;");
  // The menu starts the program by its name on the path: the one in the prefix's bin.
  EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "bin/" + value("Exec"))) << value("Exec");
  for (const char* size : {"48x48", "128x128", "256x256"})
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "share/icons/hicolor/" + size + "/apps/" + value("Icon") + ".png"))
        << size << " " << value("Icon");
}

TEST_F(Installed, TheManualPageIsCleanRoffAndListsEveryOptionOfHelp) {
  std::string page = prefix + "share/man/man6/dragon-shmup.6";
  // With -z groff formats the page but prints nothing, and -ww turns on its warnings, so whatever
  // comes out is a complaint.
  expectQuiet("groff -man -z -ww " + page, dir);
  std::string text = readFile(page);
  std::istringstream help(host::helpText());
  std::string line;
  int options = 0;
  while (std::getline(help, line)) {
    // Option lines in the help text are those indented by two spaces and starting with "--"; other
    // lines are passed over.
    if (line.rfind("  --", 0) != 0) continue;
    // The option runs from column 2 to the next space, or to the end of the line if there is none.
    // "  --profile-dir DIR" gives "--profile-dir", and the loop below turns it into
    // "\-\-profile\-dir", the way roff spells a literal minus.
    std::string option = line.substr(2, line.find(' ', 2) - 2), escaped;
    for (char c : option) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(text.find(".B " + escaped), std::string::npos) << option << " is missing from the page";
    ++options;
  }
  // A floor on the count, so that a change in the help's layout cannot let the loop match nothing
  // and still pass.
  EXPECT_GE(options, 5);
}

TEST_F(Installed, WithoutItsPackTheProgramSaysWhereItLookedOnOneLineAndStops) {
  // The pack is moved aside, not deleted, because the last run of this test plays from it.
  std::filesystem::rename(prefix + "share/dragon-shmup", dir.path() + "moved-pack");
  ShellRun run = play("--frames 5");
  EXPECT_EQ(run.status, 1) << run.output;
  // The first newline must also be the last character, which means one line. Empty output would
  // satisfy this as well, as both sides are then npos; the search for the places below rejects
  // that case.
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
  for (const std::string& place : {prefix + "share/dragon-shmup", dir.path() + "home/.local/share/dragon-shmup",
                                   dir.path() + "data/dragon-shmup"})
    EXPECT_NE(run.output.find(place), std::string::npos) << place << " not named in: " << run.output;

  // A pack given with --content is taken wherever it is.
  ShellRun given = play("--frames 5 --content " + dir.path() + "moved-pack");
  // The same pack now plays, so the stop above came from the search for it and not from its
  // contents.
  EXPECT_EQ(given.status, 0) << given.output;
}
