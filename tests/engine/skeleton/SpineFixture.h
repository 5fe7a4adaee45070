#pragma once
// The content pack's sample monster skeleton, loaded once for the Spine tests.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SpineJson.h"

namespace skeleton_test {

inline std::string sourceContent() {
  const char* dir = std::getenv("DRAGON_SOURCE_DIR");
  return std::string(dir ? dir : ".") + "/content/";
}

inline const engine::spine::SkeletonData& monster() {
  static std::unique_ptr<engine::spine::SkeletonData> data = [] {
    engine::FileUtils::instance().setContentRoot(sourceContent());
    return engine::spine::loadSkeletonData("skeletons/monster/monster.json", "skeletons/monster/monster.atlas", 1.f);
  }();
  return *data;
}

}  // namespace skeleton_test
