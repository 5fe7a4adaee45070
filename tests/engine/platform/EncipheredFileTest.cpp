/*
 * Checks writeEncipheredFile and readEncipheredFile, which keep an enciphered file and, beside it,
 * a .bak file with the generation before. A write turns the current file into the backup only if
 * that file is still good. A read falls back to the backup when the main file is missing, damaged
 * or not a regular file, and gives nothing when neither can be used. The tests reach past these
 * functions to damage or replace the files on disk, then read again through them.
 */
#include "engine/platform/EncipheredFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <filesystem>

#include "engine/platform/CipherKey.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/HostileFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::readEncipheredFile;
using engine::writeEncipheredFile;

namespace {

class EncipheredFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DRAGON_SHMUP_PROFILE_KEY");
    // No test here writes this settings file and the variable is cleared above, so the default key
    // applies until a test sets the variable.
    engine::CipherKey::setSettingsFile(dir.path() + "settings.ini");
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setWritablePath(dir.path() + "save");
  }
  void TearDown() override {
    engine::FileUtils::instance().reset();
    engine::CipherKey::setSettingsFile("");
  }
  bool write(const std::string& text) { return writeEncipheredFile("tmp4_1.5.0.dt", text.data(), text.size()); }
  std::optional<std::string> read() {
    auto bytes = readEncipheredFile("tmp4_1.5.0.dt");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }
  // Writes straight to the disk, past the code under test, so no backup is made of what was there.
  void damage(const std::string& relative) { dir.write("save/" + relative, "garbage that is not a container"); }

  testing_support::TempDir dir;
  testing_support::LogCapture logs;
};

}  // namespace

TEST_F(EncipheredFileTest, WritesReadBackAndKeepThePreviousGeneration) {
  EXPECT_FALSE(read().has_value());
  ASSERT_TRUE(write("first"));
  ASSERT_TRUE(write("second"));
  EXPECT_EQ(read(), "second");
  EXPECT_EQ(dir.read("save/tmp4_1.5.0.dt").find("second"), std::string::npos) << "stored enciphered";
  // The backup holds the generation before.
  auto backup = readEncipheredFile("tmp4_1.5.0.dt.bak");
  ASSERT_TRUE(backup.has_value());
  EXPECT_EQ(std::string(backup->begin(), backup->end()), "first");
  // The read at the start found no file at all, which must not be logged as damage.
  EXPECT_FALSE(logs.contains("damaged"));
}

TEST_F(EncipheredFileTest, DamagedFileIsLoggedAndTheBackupRead) {
  ASSERT_TRUE(write("first"));
  ASSERT_TRUE(write("second"));
  std::string good = dir.read("save/tmp4_1.5.0.dt");
  dir.write("save/tmp4_1.5.0.dt", good.substr(0, good.size() - 3));  // truncated
  EXPECT_EQ(read(), "first");
  EXPECT_TRUE(logs.contains("damaged"));
  EXPECT_TRUE(logs.contains("read the backup"));
}

TEST_F(EncipheredFileTest, DamagedFileDoesNotPushTheLastGoodGenerationOut) {
  ASSERT_TRUE(write("first"));
  ASSERT_TRUE(write("second"));
  damage("tmp4_1.5.0.dt");
  ASSERT_TRUE(write("third"));  // the damaged file is not kept as the backup
  damage("tmp4_1.5.0.dt");
  // The backup held "first" when the second file was damaged, and writing "third" left it alone.
  // Had the damaged file become the backup, nothing would be readable here.
  EXPECT_EQ(read(), "first");
}

TEST_F(EncipheredFileTest, BothDamagedOrMissingReadAsNothing) {
  ASSERT_TRUE(write("first"));
  ASSERT_TRUE(write("second"));
  damage("tmp4_1.5.0.dt");
  damage("tmp4_1.5.0.dt.bak");
  EXPECT_FALSE(read().has_value());
  EXPECT_FALSE(readEncipheredFile("tmp1_1.5.0.dt").has_value());
  // A name that leads out of the writable folder gets the same answer as a missing file.
  EXPECT_FALSE(readEncipheredFile("../outside.dt").has_value());
}

TEST_F(EncipheredFileTest, AnotherKeyCannotReadTheFile) {
  ASSERT_TRUE(write("first"));
  setenv("DRAGON_SHMUP_PROFILE_KEY", "AAAABBBBCCCCDDDD", 1);
  engine::CipherKey::reset();
  // The file is intact, but the key no longer fits, and after a single write there is no older
  // generation to fall back on.
  EXPECT_FALSE(read().has_value());
  unsetenv("DRAGON_SHMUP_PROFILE_KEY");
  // Without this reset the other key would still be in use and the last read would fail.
  engine::CipherKey::reset();
  EXPECT_EQ(read(), "first");
}

TEST_F(EncipheredFileTest, FailedWriteIsReportedAndLeavesTheOldFile) {
  ASSERT_TRUE(write("first"));
  // A folder where the temporary file would go makes the write fail.
  std::string blocker = dir.path() + "save/tmp4_1.5.0.dt.tmp";
  ASSERT_EQ(mkdir(blocker.c_str(), 0755), 0);
  EXPECT_FALSE(write("second"));
  EXPECT_TRUE(logs.contains("not written"));
  // rmdir works only on an empty folder that still exists, so the failed write has neither removed
  // the blocker nor put anything in it.
  ASSERT_EQ(rmdir(blocker.c_str()), 0);
  EXPECT_EQ(read(), "first");
  EXPECT_TRUE(write("second"));  // the next write tries again
  EXPECT_EQ(read(), "second");
}

TEST_F(EncipheredFileTest, MainFileMissingOrNotAFileGivesWayToAGoodBackup) {
  using testing_support::Hostile;
  // Each replace function gets the path of the main file and puts something else there or removes
  // it. A file cannot be renamed over a folder but can be over a FIFO or a link, so only the
  // folder stops the write. The sparse file has a length of 2^34 bytes, or 16 GiB, without taking
  // that much disk space.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> replace;
    bool writable;  // whether a write can put a file in its place
  } cases[] = {
      {"deleted", [](const std::string& p) { std::filesystem::remove(p); }, true},
      {"a folder", [](const std::string& p) { placeHostile(p, Hostile::Folder); }, false},
      {"a FIFO", [](const std::string& p) { placeHostile(p, Hostile::Fifo); }, true},
      {"a link to /dev/zero", [](const std::string& p) { placeHostile(p, Hostile::LinkToDevZero); }, true},
      {"a sparse file beyond any profile",
       [](const std::string& p) { std::filesystem::resize_file(p, std::uintmax_t{1} << 34); }, true},
  };
  const std::string main = dir.path() + "save/tmp4_1.5.0.dt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case without the files of the one before, since both the replaced main file and
    // its backup would affect the result.
    std::filesystem::remove_all(dir.path() + "save");
    ASSERT_TRUE(write("first"));
    ASSERT_TRUE(write("second"));
    c.replace(main);
    // Cleared after the setup, so the message looked for below can only come from the next read.
    logs.clear();
    EXPECT_EQ(read(), "first");
    EXPECT_TRUE(logs.contains("read the backup"));
    // What is written from here on descends from the backup, which stays until a good file replaces it.
    EXPECT_EQ(write("third"), c.writable);
    auto backup = readEncipheredFile("tmp4_1.5.0.dt.bak");
    ASSERT_TRUE(backup.has_value());
    EXPECT_EQ(std::string(backup->begin(), backup->end()), "first");
    // After a write that failed, the main file is still unusable and the read falls back to
    // "first" once more.
    EXPECT_EQ(read(), c.writable ? "third" : "first");
  }
}
