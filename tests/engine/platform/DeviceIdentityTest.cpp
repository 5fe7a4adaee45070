/*
 * Checks that DeviceIdentity makes an identifier of 32 lower-case hexadecimal digits, keeps it in
 * a file in the writable folder, and makes another when the folder has no usable one.
 */
#include "engine/platform/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::DeviceIdentity;
using engine::FileUtils;

namespace {

bool looksLikeAnIdentifier(const std::string& id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

class DeviceIdentityTest : public ::testing::Test {
 protected:
  // The reset drops what FileUtils held for the folder used before, so one test can move between
  // folders.
  void useFolder(const testing_support::TempDir& dir) {
    FileUtils::instance().reset();
    FileUtils::instance().setWritablePath(dir.path());
  }
  void TearDown() override { FileUtils::instance().reset(); }

  testing_support::LogCapture log;
  testing_support::TempDir first, second;
};

TEST_F(DeviceIdentityTest, MadeOnceAndKeptInTheWritableFolder) {
  useFolder(first);
  std::string id = DeviceIdentity::identifier();
  EXPECT_TRUE(looksLikeAnIdentifier(id)) << id;
  EXPECT_EQ(first.read(DeviceIdentity::kFileName), id);
  EXPECT_EQ(DeviceIdentity::identifier(), id);
  // The number is the first 16 of the 32 digits read as hexadecimal, which fills 64 bits exactly.
  EXPECT_EQ(DeviceIdentity::number(), std::stoull(id.substr(0, 16), nullptr, 16));

  useFolder(second);  // another installation
  EXPECT_NE(DeviceIdentity::identifier(), id);
}

TEST_F(DeviceIdentityTest, AKeptFileThatIsNotAnIdentifierIsReplaced) {
  // In turn: empty, too short, the right length but with a letter that is no hexadecimal digit,
  // upper case, and one character too long.
  for (const std::string& bad : std::vector<std::string>{"", "short", std::string(32, 'G'), std::string(32, 'A'),
                                                       std::string(33, 'a')}) {
    SCOPED_TRACE(bad);
    first.write(DeviceIdentity::kFileName, bad);
    useFolder(first);
    std::string id = DeviceIdentity::identifier();
    EXPECT_TRUE(looksLikeAnIdentifier(id)) << id;
    EXPECT_EQ(first.read(DeviceIdentity::kFileName), id);
  }
}

}  // namespace
