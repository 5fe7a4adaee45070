#pragma once
// The content pack's sample monster skeleton, loaded once for the Spine tests.

#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SpineJson.h"
#include "tests/support/ContentFolders.h"

namespace skeleton_test {

inline std::string sourceContent() { return testing_support::sourceContentDir() + "/"; }

inline const engine::spine::SkeletonData& monster() {
  static std::unique_ptr<engine::spine::SkeletonData> data = [] {
    engine::FileUtils::instance().setContentRoot(sourceContent());
    return engine::spine::loadSkeletonData("skeletons/monster/monster.json", "skeletons/monster/monster.atlas", 1.f);
  }();
  return *data;
}

}  // namespace skeleton_test
