/*
 * Checks that a formatted log line reaches both the installed capture and the log file, the file
 * joining tag and text with a colon.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

TEST(Log, SinkAndFileGetTheFormattedLine) {
  testing_support::TempDir dir;
  testing_support::LogCapture capture;
  engine::setLogFile(dir.path() + "game.log");
  engine::log("APP", "loaded %d of %s", 3, "tables");
  // Long enough to show up a formatter that cuts lines at a small fixed buffer.
  std::string longText(5000, 'x');
  engine::log("APP", "%s", longText.c_str());
  engine::setLogFile("");
  auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].tag, "APP");
  EXPECT_EQ(lines[0].text, "loaded 3 of tables");
  EXPECT_EQ(lines[1].text.size(), 5000u);
  EXPECT_EQ(dir.read("game.log"), "APP: loaded 3 of tables\nAPP: " + longText + "\n");
}
