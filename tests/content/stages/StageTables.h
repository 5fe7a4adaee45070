/*
 * Puts the content root, screen size and tables in place before a suite's first test, clearing
 * earlier singletons first, so that its tests share one loaded set.
 */
#pragma once
// The shipped tables and levels, loaded once for a test suite and released
// after it.

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"

class StageTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    resetSingletons();
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setContentRoot(sourceContentDir());
    setScreenInfo({800.0f, 480.0f, 800.0f, 480.0f});
    loadContentPack();
  }
  static void TearDownTestSuite() {
    resetSingletons();
    engine::FileUtils::instance().reset();
  }
  // An unknown path gives a shared empty level, so the reference is valid even when nothing was
  // found.
  static const CTGameCopy& copy(const std::string& path) {
    static const CTGameCopy empty;
    const CTGameCopy* found = CTCopyManager::instance()->findGameCopy(path);
    return found ? *found : empty;
  }
};
