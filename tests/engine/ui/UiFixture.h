#pragma once
// A headless world with a running scene for widget tests, and solid pictures
// registered under file names so that widgets can load them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/HeadlessWorld.h"

namespace ui_test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = engine::Scene::create();
    world.run(scene);
  }
  void TearDown() override { engine::TextureCache::instance().removeAllTextures(); }

  // A picture of the size under the name.
  static void picture(const std::string& name, int width, int height) {
    engine::TextureCache::instance().addTexture(name,
                                                engine::Texture2D::createSolid(width, height, 255, 255, 255, 255, name));
  }
  // A finger pressed at `from`, moved to `to` in `steps` moves, released there.
  void swipe(const engine::Vec2& from, const engine::Vec2& to, int steps = 4) {
    world.touchBegan(0, from);
    for (int i = 1; i <= steps; ++i) world.touchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
    world.touchEnded(0, to);
  }

  testing_support::HeadlessWorld world;
  engine::Scene* scene = nullptr;
};

}  // namespace ui_test
