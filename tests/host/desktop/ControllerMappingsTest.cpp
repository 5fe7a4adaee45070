/*
 * Puts a mapping file in a temporary writable folder, has SdlInput load it and judges the result
 * by the captured log alone. The fixture points the shared FileUtils at that folder before the
 * test and resets it afterwards, so the path does not carry over into other tests.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "host/desktop/SdlInput.h"
#include "tests/support/HostileFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class ControllerMappingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setWritablePath(dir.path());
  }
  void TearDown() override { engine::FileUtils::instance().reset(); }

  testing_support::TempDir dir;
  testing_support::LogCapture logs;
};

TEST_F(ControllerMappingsTest, AUserFileIsAddedAndAnythingButARegularFileSkipped) {
  using testing_support::Hostile;
  dir.write("gamecontrollerdb.txt",
            "03000000de2800000112000001000000,Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n");
  host::SdlInput().loadControllerMappings();
  EXPECT_TRUE(logs.contains("controller mappings from " + dir.path() + "gamecontrollerdb.txt: 1"));
  for (Hostile kind : {Hostile::Folder, Hostile::Fifo, Hostile::LinkToDevZero}) {
    SCOPED_TRACE(testing_support::describe(kind));
    // Without this, the success line of the first load would still be in the log and fail the last
    // check.
    logs.clear();
    placeHostile(dir.path() + "gamecontrollerdb.txt", kind);
    host::SdlInput().loadControllerMappings();
    EXPECT_TRUE(logs.contains("not a regular file"));
    EXPECT_FALSE(logs.contains("controller mappings from"));
  }
}

}  // namespace
