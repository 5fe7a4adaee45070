// The built programs, run as a player would: the host alone opens its window
// under a private X server, draws the engine check scene and writes the last
// frame as a PNG; the game runs its launch and the first level to the end of
// the frames it is given.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/TempDir.h"
#include "tests/support/xvfb/XvfbDisplay.h"

namespace {

using testing_support::builtContentDir;

extern "C" const char* __lsan_default_suppressions();

// The host links no suppressions of its own: it gets the windowed tests' list as a file.
std::string suppressionsFile(const testing_support::TempDir& dir) {
  return dir.write("lsan.supp", __lsan_default_suppressions());
}

// Windowed runs leave a few allocations in system libraries whose stacks the
// sanitizer cannot walk (no frame of ours in them); their leak check is off. The
// drawing code is leak-checked in process by the windowed drawing tests.
int run(const std::string& args, const testing_support::TempDir& dir, bool windowed = false,
        const std::string& program = "dragon-host-check") {
  std::string command = std::string("SDL_AUDIODRIVER=dummy ") + (windowed ? "ASAN_OPTIONS=detect_leaks=0 " : "") +
                        "LSAN_OPTIONS=suppressions=" + suppressionsFile(dir) + " " + builtContentDir() + "/../host/desktop/" +
                        program + " --content " + builtContentDir() + " " + args + " >" + dir.path() + "host.log 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

engine::Image readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Image image;
  image.decode(bytes.data(), bytes.size());
  return image;
}

}  // namespace

TEST(HostRun, TheWindowDrawsTheEngineAndTheScreenshotShowsIt) {
  xvfb::XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.error();
  testing_support::TempDir dir;
  std::string shot = dir.path() + "shot.png";
  ASSERT_EQ(run("--window 800x480 --frames 5 --screenshot " + shot + " --profile-dir " + dir.path() + "p", dir, true), 0)
      << dir.read("host.log");
  engine::Image image = readPng(shot);
  ASSERT_EQ(image.width, 800);
  ASSERT_EQ(image.height, 480);
  auto at = [&](int x, int yUp) {
    const uint8_t* p = &image.rgba[((479 - yUp) * 800 + x) * 4];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(150, 360), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(650, 360), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(at(400, 250), (std::vector<int>{20, 24, 40}));
}

TEST(HostRun, HeadlessRunsStepFramesButCannotTakeAScreenshot) {
  testing_support::TempDir dir;
  EXPECT_EQ(run("--headless --frames 3 --profile-dir " + dir.path() + "p", dir), 0);
  EXPECT_EQ(run("--headless --frames 3 --screenshot " + dir.path() + "x.png --profile-dir " + dir.path() + "p", dir), 1);
  EXPECT_EQ(run("--frames nope", dir), 2);
  EXPECT_EQ(run("--help", dir), 0);
}

TEST(HostRun, TheGameLaunchesAtTheTitleHeadless) {
  testing_support::TempDir dir;
  ASSERT_EQ(run("--headless --frames 400 --seed 7 --profile-dir " + dir.path() + "p", dir, false, "dragon-shmup"), 0)
      << dir.read("host.log");
  std::string log = dir.read("host.log");
  EXPECT_EQ(log.find("engine check scene"), std::string::npos) << log;
  EXPECT_NE(log.find("sound/bossbackground0.ogg"), std::string::npos) << "the title's music never played\n" << log;
  EXPECT_NE(log.find("application ends"), std::string::npos) << log;
  EXPECT_EQ(log.find("arrows or the controller"), std::string::npos) << "no level started by itself\n" << log;
}

TEST(HostRun, AStageOnTheCommandLineGoesStraightIntoThatLevel) {
  testing_support::TempDir dir;
  ASSERT_EQ(run("--headless --frames 40 --seed 7 --stage 3 --profile-dir " + dir.path() + "p", dir, false,
                "dragon-shmup"),
            0)
      << dir.read("host.log");
  std::string log = dir.read("host.log");
  EXPECT_NE(log.find("level 3: arrows"), std::string::npos) << log;
  EXPECT_EQ(log.find("sound/bossbackground0.ogg"), std::string::npos) << "the title played\n" << log;
}

TEST(HostRun, AFreshProfileOpensOnTheTitlePicture) {
  xvfb::XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.error();
  testing_support::TempDir dir;
  std::string shot = dir.path() + "title.png";
  ASSERT_EQ(run("--window 800x480 --frames 10 --seed 7 --screenshot " + shot + " --profile-dir " + dir.path() + "p",
                dir, true, "dragon-shmup"),
            0)
      << dir.read("host.log");
  engine::Image frame = readPng(shot);
  engine::Image title = readPng(builtContentDir() + "/Logo/title.jpg");
  ASSERT_EQ(frame.width, 800);
  ASSERT_EQ(frame.height, 480);
  ASSERT_EQ(title.width, 800);
  ASSERT_EQ(title.height, 480);
  // The window shows the title picture one to one, but for the blinking
  // prompt along the bottom.
  long difference = 0, samples = 0;
  for (int y = 0; y < 380; ++y) {
    for (int x = 0; x < 800; ++x) {
      for (int c = 0; c < 3; ++c) difference += std::abs(frame.rgba[(y * 800 + x) * 4 + c] - title.rgba[(y * 800 + x) * 4 + c]);
      ++samples;
    }
  }
  EXPECT_LT(double(difference) / (3.0 * samples), 2.0) << "the window does not show the title";
}
