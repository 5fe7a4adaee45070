#pragma once
// Table files and pictures written into a test world's content folder for the
// barrier, drop and beam tests, and the tables loaded from them.

#include <string>

#include "engine/render/Image.h"
#include "tests/support/world/HeadlessWorld.h"

namespace objects_test {

// A plain picture of w x h points.
inline void writePicture(const testing_support::HeadlessWorld& world, const std::string& name, int w, int h) {
  engine::Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(size_t(w) * size_t(h) * 4, 200);
  image.savePng(world.writeContent(name, ""));
}

}  // namespace objects_test
