#pragma once
// Small skeletons written inline by the tests, read over a one-region atlas.

#include <memory>
#include <string>

#include "engine/skeleton/SpineJson.h"

namespace skeleton_test {

inline std::unique_ptr<engine::spine::SkeletonData> readSmall(const std::string& json, float scale = 1.f) {
  static const char* kAtlas = "a.png\nsize: 64,64\nbox\n  xy: 0, 0\n  size: 20, 10\n";
  return engine::spine::readSkeletonJson(json, engine::spine::Atlas::parse(kAtlas, ""), scale);
}

}  // namespace skeleton_test
