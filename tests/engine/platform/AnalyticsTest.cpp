/*
 * Checks the records that Analytics adds to a file in the writable folder, one JSON object per
 * line. The fixture points FileUtils at a temporary folder and fixes the clock, the tests call the
 * shared Analytics instance, and records() parses the file for comparison. Besides the fields of
 * each record, the tests cover leaving out the key, switching recording off, escaping, and
 * refusing whatever is not a regular file at the file's path.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <sstream>

#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/HostileFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::Analytics;
using nlohmann::json;

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setWritablePath(dir.path());
    engine::Clock::setFixedTime(1700000000);
  }
  // The clock and FileUtils are shared by the whole process, so a fixed time or a path into the
  // removed folder would otherwise reach later tests.
  void TearDown() override {
    engine::Clock::setFixedTime(std::nullopt);
    engine::FileUtils::instance().reset();
  }

  // Reads the file afresh on each call. json::parse throws on text that is not valid JSON, so a
  // record broken over two lines fails the test here.
  std::vector<json> records() {
    std::vector<json> out;
    std::istringstream in(dir.read(Analytics::kFileName));
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }

  testing_support::TempDir dir;
};

TEST_F(AnalyticsTest, EveryRecordIsOneJsonLineWithItsKindTimeAndFields) {
  Analytics& a = Analytics::instance();
  a.start("0123456789abcdef01234567", "TV");
  a.setUserInfo("vartle_abc", 1, 20, "test");
  a.setUserLevel("vartle_abc");
  a.startLevel("level_3");
  a.finishLevel("level_999");
  a.failLevel("level_000");
  a.event("Dead", {{"deadPosition", "stage_3_41"}}, 1);
  a.use("item_shield", 1, 20.0);
  a.buy("item_awake", 2, 35.5);
  a.bonus("item_revive", 1, 10.0, 3);
  a.bonus(250.0, 2);

  const std::vector<json> expected = {
      {{"event", "start"}, {"keyed", true}, {"channel", "TV"}},
      {{"event", "userInfo"}, {"user", "vartle_abc"}, {"sex", 1}, {"age", 20}, {"platform", "test"}},
      {{"event", "userLevel"}, {"level", "vartle_abc"}},
      {{"event", "startLevel"}, {"level", "level_3"}},
      {{"event", "finishLevel"}, {"level", "level_999"}},
      {{"event", "failLevel"}, {"level", "level_000"}},
      {{"event", "custom"}, {"id", "Dead"}, {"attributes", {{"deadPosition", "stage_3_41"}}}, {"count", 1}},
      {{"event", "use"}, {"item", "item_shield"}, {"amount", 1}, {"price", 20.0}},
      {{"event", "buy"}, {"item", "item_awake"}, {"amount", 2}, {"price", 35.5}},
      {{"event", "bonus"}, {"item", "item_revive"}, {"amount", 1}, {"price", 10.0}, {"source", 3}},
      {{"event", "bonus"}, {"coins", 250.0}, {"source", 2}},
  };
  auto got = records();
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    json want = expected[i];
    // The fixed time from SetUp is added here to spare the table above. Whole objects are
    // compared, so an unexpected extra field fails as well.
    want["time"] = 1700000000;
    EXPECT_EQ(got[i], want) << "record " << i;
  }
}

TEST_F(AnalyticsTest, TheKeyIsNeverWrittenAndSwitchedOffNothingIs) {
  Analytics& a = Analytics::instance();
  a.start("0123456789abcdef01234567", "TV");
  // Looking for the first 16 characters finds a shortened copy of the key as well as the whole of
  // it.
  EXPECT_EQ(dir.read(Analytics::kFileName).find("0123456789abcdef"), std::string::npos);
  a.setEnabled(false);
  a.startLevel("level_1");
  a.event("Skip", {{"point", "skip_story"}}, 1);
  a.setEnabled(true);
  a.startLevel("level_2");
  auto got = records();
  // The two are start and level_2: calls made while recording is off are dropped, not kept until
  // it is on again.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]["keyed"], true);
  EXPECT_EQ(got[1]["level"], "level_2");
}

TEST_F(AnalyticsTest, TextThatCouldBreakTheLineStaysInsideItsField) {
  Analytics::instance().event("Skip", {{"point", "a\"b\nc\\d"}}, 1);
  Analytics::instance().setUserLevel(std::string("bad\xff") + "utf8");
  auto got = records();
  // Still two lines, because the line break inside point is written as an escape.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]["attributes"]["point"], "a\"b\nc\\d");
  // The byte 0xFF cannot occur in UTF-8, so it comes back as U+FFFD, whose three bytes are EF BF
  // BD, and the text around it is kept.
  EXPECT_EQ(got[1]["level"], "bad\xEF\xBF\xBDutf8");
}

TEST_F(AnalyticsTest, RecordsGoOnlyToARegularFileInTheFolder) {
  using testing_support::Hostile;
  testing_support::TempDir elsewhere;
  const std::string target = elsewhere.write("target.txt", "kept\n");
  for (Hostile kind : {Hostile::LinkElsewhere, Hostile::Fifo, Hostile::Folder}) {
    SCOPED_TRACE(testing_support::describe(kind));
    // Made anew in each round, so a message about an earlier kind cannot satisfy the check below.
    testing_support::LogCapture logs;
    placeHostile(dir.path() + Analytics::kFileName, kind, target);
    Analytics::instance().startLevel("level_1");  // logged and dropped, without waiting
    EXPECT_TRUE(logs.contains(Analytics::kFileName));
    EXPECT_EQ(elsewhere.read("target.txt"), "kept\n");
  }
  // The last kind leaves a folder at this path. Once it is gone the next record is written as
  // usual, so a refusal does not switch recording off.
  std::filesystem::remove_all(dir.path() + Analytics::kFileName);
  Analytics::instance().startLevel("level_2");
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0]["level"], "level_2");
}

}  // namespace
