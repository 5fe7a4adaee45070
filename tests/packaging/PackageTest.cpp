// The Debian package as scripts/package.sh makes it, from this build: what it
// installs and which libraries it asks for.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "tests/support/ShellRun.h"
#include "tests/support/TempDir.h"

using testing_support::runShell;

// The package is built into a temporary folder and only read with dpkg-deb, never installed, so
// the test leaves the system's packages alone.
TEST(Package, TheDebianPackageHoldsTheGameAndNamesTheLibrariesItNeeds) {
  testing_support::TempDir dir;
  auto cpack =
      runShell(std::string(DRAGON_CPACK) + " -G DEB --config " + DRAGON_BUILD_DIR + "/CPackConfig.cmake -B " + dir.path(),
               dir);
  ASSERT_EQ(cpack.status, 0) << cpack.output;
  // The sixth column of the listing is the path. The pipeline's status is awk's, so a listing that
  // failed shows up through the missing files below.
  auto contents = runShell("dpkg-deb -c " + dir.path() + "dragon-shmup_*.deb | awk '{print $6}'", dir);
  ASSERT_EQ(contents.status, 0) << contents.output;
  // Two fields are asked for, and dpkg-deb then prints each with its name in front, which the
  // searches for "Section: " and "Depends: " rely on.
  auto control = runShell("dpkg-deb -f " + dir.path() + "dragon-shmup_*.deb Depends Section", dir);
  ASSERT_EQ(control.status, 0) << control.output;

  const std::string& files = contents.output;
  // The newline closing each entry makes the path match to the end of its line, so a longer name
  // with the same beginning does not count.
  const char* wanted[] = {
      "./usr/bin/dragon-shmup\n",
      "./usr/share/dragon-shmup/xml/info.xml\n",
      "./usr/share/dragon-shmup/dragon.png\n",
      "./usr/share/applications/dragon-shmup.desktop\n",
      "./usr/share/icons/hicolor/48x48/apps/dragon-shmup.png\n",
      "./usr/share/icons/hicolor/128x128/apps/dragon-shmup.png\n",
      "./usr/share/icons/hicolor/256x256/apps/dragon-shmup.png\n",
      "./usr/share/man/man6/dragon-shmup.6\n",
  };
  for (const char* file : wanted) EXPECT_NE(files.find(file), std::string::npos) << file;
  EXPECT_EQ(files.find("CMakeFiles"), std::string::npos);

  const std::string& fields = control.output;
  EXPECT_NE(fields.find("Section: games"), std::string::npos) << fields;
  std::set<std::string> depends;
  size_t at = fields.find("Depends: ");
  ASSERT_NE(at, std::string::npos) << fields;
  // "Depends: " is 9 characters long, so the text taken starts after it and stops before the
  // newline.
  std::istringstream list(fields.substr(at + 9, fields.find('\n', at) - at - 9));
  // Entries are split at commas and lose their leading space: "libcurl4, libfreetype6" gives two
  // names. Each entry is otherwise kept whole, and the lookups below match whole entries only.
  for (std::string name; std::getline(list >> std::ws, name, ',');) depends.insert(name);
  for (const char* library : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libfreetype6", "libcurl4", "libtinyxml2.6.2v5"})
    EXPECT_EQ(depends.count(library), 1u) << library << " in " << fields;

  // Every library the program links comes from a package the list names (the
  // sanitizer's runtimes belong to the test build alone).
  auto needed = runShell("objdump -p " + std::string(DRAGON_PROGRAM) +
                             " | awk '/NEEDED/ && $2 !~ /^lib(a|ub)san/ {print $2}'",
                         dir);
  ASSERT_EQ(needed.status, 0) << needed.output;
  std::istringstream sonames(needed.output);
  std::string soname;
  int linked = 0;
  while (std::getline(sonames, soname)) {
    // The multiarch folder of this machine's architecture, not another's (lib32).
    auto owner = runShell("dpkg -S '*-linux-gnu/" + soname + "' | head -n 1 | cut -d: -f1", dir);
    // For a line such as "libcurl4:amd64: /usr/lib/..." the cut leaves "libcurl4", and this drops
    // the newline. A library that dpkg cannot place leaves the name empty, which ends the test
    // below.
    std::string package = owner.output.substr(0, owner.output.find('\n'));
    ASSERT_FALSE(package.empty()) << "no package holds " << soname;
    EXPECT_EQ(depends.count(package), 1u) << soname << " comes from " << package << ", not in " << fields;
    ++linked;
  }
  // Without a floor, an empty list from objdump would pass the loop unchecked.
  EXPECT_GE(linked, 5) << needed.output;
}
