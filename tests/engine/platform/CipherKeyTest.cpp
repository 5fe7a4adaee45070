/*
 * Checks where CipherKey takes its key from: an environment variable first, then the profile_key
 * line of a settings file, then a default. The key is kept between calls, so the tests call
 * CipherKey::reset() after changing a source. The fixture clears the variable and names a settings
 * file in a temporary folder, which keeps the settings of the machine out of the results.
 */
#include "engine/platform/CipherKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/RegularFile.h"

#include "tests/support/HostileFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::CipherKey;
using engine::xxtea::keyFromText;

namespace {

class CipherKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DRAGON_SHMUP_PROFILE_KEY");
    CipherKey::setSettingsFile(dir.path() + "settings.ini");
  }
  void TearDown() override {
    unsetenv("DRAGON_SHMUP_PROFILE_KEY");
    CipherKey::setSettingsFile("");
  }
  // The last argument of setenv makes it replace a value that is already set. Without the reset
  // the next get() could still return the key kept from before.
  void useEnvironment(const char* value) {
    setenv("DRAGON_SHMUP_PROFILE_KEY", value, 1);
    CipherKey::reset();
  }

  testing_support::TempDir dir;
  testing_support::LogCapture logs;
};

}  // namespace

TEST_F(CipherKeyTest, EnvironmentComesBeforeTheSettingsFileBeforeTheDefault) {
  // The variable is unset and settings.ini does not exist yet, so this is the default key.
  const auto defaultKey = CipherKey::get();

  // The key's line ends in a carriage return and a line feed, neither of which may become part of
  // the key, and the line before it must be skipped.
  dir.write("settings.ini", "volume=3\nprofile_key=FFFFEEEEDDDDCCCC\r\n");
  CipherKey::reset();
  EXPECT_EQ(CipherKey::get(), keyFromText("FFFFEEEEDDDDCCCC"));
  EXPECT_NE(CipherKey::get(), defaultKey);

  // The settings file still holds its valid key, so this shows that the variable wins over it.
  useEnvironment("AAAABBBBCCCCDDDD");
  EXPECT_EQ(CipherKey::get(), keyFromText("AAAABBBBCCCCDDDD"));
}

TEST_F(CipherKeyTest, KeysOfTheWrongLengthArePassedOverWithoutShowingThem) {
  dir.write("settings.ini", "profile_key=short-file-key\n");
  useEnvironment("short-env-key");
  const auto key = CipherKey::get();
  // The key above was read with both wrong values in place. With no settings file and no variable,
  // only the default is left to compare it with.
  CipherKey::setSettingsFile(dir.path() + "none.ini");
  unsetenv("DRAGON_SHMUP_PROFILE_KEY");
  EXPECT_EQ(key, CipherKey::get()) << "both wrong settings fall back to the default";
  EXPECT_TRUE(logs.contains("DRAGON_SHMUP_PROFILE_KEY"));
  EXPECT_TRUE(logs.contains("settings.ini"));
  // The log may name the source of a wrong key, but must not quote its value.
  for (const auto& line : logs.lines()) {
    EXPECT_EQ(line.text.find("short-env-key"), std::string::npos);
    EXPECT_EQ(line.text.find("short-file-key"), std::string::npos);
  }
}

TEST_F(CipherKeyTest, KeyIsKeptUntilReset) {
  useEnvironment("AAAABBBBCCCCDDDD");
  EXPECT_EQ(CipherKey::get(), keyFromText("AAAABBBBCCCCDDDD"));
  setenv("DRAGON_SHMUP_PROFILE_KEY", "1111222233334444", 1);
  EXPECT_EQ(CipherKey::get(), keyFromText("AAAABBBBCCCCDDDD"));
  CipherKey::reset();
  EXPECT_EQ(CipherKey::get(), keyFromText("1111222233334444"));
}

TEST_F(CipherKeyTest, SettingsThatAreNoRegularFileOrTooLargeGiveTheDefaultAndALogLine) {
  using testing_support::Hostile;
  const auto defaultKey = CipherKey::get();
  const std::string settings = dir.path() + "settings.ini";
  const std::string key = "profile_key=FFFFEEEEDDDDCCCC\n";
  for (Hostile kind : {Hostile::Fifo, Hostile::LinkToDevZero, Hostile::Folder}) {
    SCOPED_TRACE(testing_support::describe(kind));
    logs.clear();
    placeHostile(settings, kind);
    CipherKey::reset();
    EXPECT_EQ(CipherKey::get(), defaultKey);
    EXPECT_TRUE(logs.contains("not a regular file"));
  }
  // The last kind leaves a folder here, which has to go before a file of that name can be written.
  std::filesystem::remove_all(settings);
  // A key at the head of a file past the bound is not taken: the file is not read at all.
  dir.write("settings.ini", key + std::string(engine::kStateFileLimit, '#'));
  CipherKey::reset();
  // The filler alone is as long as the limit, so the file is over it by the length of the key's
  // line.
  EXPECT_EQ(CipherKey::get(), defaultKey);
  EXPECT_TRUE(logs.contains("larger than"));
  // The same line in a small file is accepted, so only the size was in the way before.
  dir.write("settings.ini", key);
  CipherKey::reset();
  EXPECT_EQ(CipherKey::get(), keyFromText("FFFFEEEEDDDDCCCC"));
}
