#pragma once
// A test fixture: a running scene with one node on it, in a headless world
// stepped by frames of 0.025 s.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/HeadlessWorld.h"

namespace testing_support {

class NodeOnStage : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = engine::Scene::create();
    world.run(scene);
    node = engine::Node::create();
    scene->addChild(node);
  }

  HeadlessWorld world;
  engine::Scene* scene = nullptr;
  engine::Node* node = nullptr;
};

}  // namespace testing_support
