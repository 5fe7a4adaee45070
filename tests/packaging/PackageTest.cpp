// The Debian package as scripts/package.sh makes it, from this build: what it
// installs and which libraries it asks for.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShellRun.h"
#include "tests/support/TempDir.h"

using testing_support::runShell;

TEST(Package, TheDebianPackageHoldsTheGameAndNamesTheLibrariesItNeeds) {
  testing_support::TempDir dir;
  // dpkg-shlibdeps only adds versions to the declared list; it takes most of the
  // packaging time on a sanitizer build, so this run goes without it.
  auto cpack = runShell(std::string(DRAGON_CPACK) + " -G DEB --config " + DRAGON_BUILD_DIR + "/CPackConfig.cmake -B " +
                            dir.path() + " -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF",
                        dir);
  ASSERT_EQ(cpack.status, 0) << cpack.output;
  auto list = runShell("dpkg-deb -c " + dir.path() + "dragon-shmup_*.deb | awk '{print $6}'", dir);
  ASSERT_EQ(list.status, 0) << list.output;
  auto control = runShell("dpkg-deb -f " + dir.path() + "dragon-shmup_*.deb Depends Section", dir);
  ASSERT_EQ(control.status, 0) << control.output;

  const std::string& files = list.output;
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
  const char* libraries[] = {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libfreetype6", "libcurl4", "libtinyxml2.6.2v5",
                             "libgles2"};
  for (const char* library : libraries) EXPECT_NE(fields.find(library), std::string::npos) << library;
  EXPECT_NE(fields.find("Section: games"), std::string::npos) << fields;
}
