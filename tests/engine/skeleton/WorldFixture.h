#pragma once
// A headless world over the source content pack with a recording renderer,
// and a running scene to put skeletal nodes in.

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "tests/engine/skeleton/SpineFixture.h"
#include "tests/support/world/HeadlessWorld.h"

namespace skeleton_test {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.director()->setRenderer(&renderer);
    world.director()->setRenderHooks([this] { renderer.beginFrame(); }, [this] { renderer.endFrame(); });
    scene = engine::Scene::create();
    world.run(scene);
  }
  void TearDown() override {
    engine::ArmatureDataManager::instance()->clear();
    engine::ArmatureDataManager::instance()->setTaskQueue(nullptr);
    world.director()->setRenderHooks({}, {});
    world.director()->setRenderer(nullptr);
    engine::TextureCache::instance().removeAllTextures();
  }

  testing_support::HeadlessWorld world{sourceContent()};
  engine::HeadlessRenderer renderer;
  engine::Scene* scene = nullptr;
};

}  // namespace skeleton_test
