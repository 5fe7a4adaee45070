#pragma once
// A content folder of its own and a fresh set of table managers per test.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "game/data/Singleton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSingletons();
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setContentRoot(content.path());
  }
  void TearDown() override {
    resetSingletons();
    engine::FileUtils::instance().reset();
  }
  // Writes a table file below the content folder.
  void write(const std::string& path, const std::string& xml) { content.write(path, xml); }

  testing_support::TempDir content;
  testing_support::LogCapture logs;
};

// A parsed document of the text (a table file's contents).
inline const TiXmlDocument& parsed(TiXmlDocument& doc, const char* xml) {
  doc.Parse(xml, nullptr, TIXML_ENCODING_UTF8);
  return doc;
}
