/*
 * Runs CUIBase's static scene helpers on a headless stage: an endless scale pulse, a flicker
 * between two colours and the building of a clipping node. The fixture puts an empty scene on
 * stage first, because the effects only advance on nodes that hang below the running scene. The
 * effect tests then step time in fixed frames and read the node exactly where one phase of the
 * effect gives way to the next. The clipping test draws its own picture into the content folder
 * before it loads it as a sprite.
 */
#include "game/ui/common/CUIBase.h"

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Color3B;
using engine::Vec2;

namespace {

class ScreenEffects : public testing::Test {
 protected:
  void SetUp() override {
    scene = engine::Scene::create();
    world.run(scene);
  }
  // Frames of 0.025 s.
  void seconds(float s) { world.step(int(s * 40.f + 0.5f)); }
  testing_support::HeadlessWorld world;
  engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(ScreenEffects, PulseScalesUpWaitsAndBackForEver) {
  engine::Node* node = engine::Node::create();
  scene->addChild(node);
  CUIBase::scaleEffect(node, 1.1f, 0.5f, 0.25f);
  // One cycle takes 1.25 s: 0.5 s up to 1.1, 0.25 s held there, 0.5 s back to 1. The second pass
  // shows that the pulse repeats and starts again from 1 without drifting.
  for (int cycle = 0; cycle < 2; ++cycle) {
    seconds(0.5f);
    EXPECT_NEAR(node->getScale(), 1.1f, 1e-4f);
    seconds(0.25f);
    EXPECT_NEAR(node->getScale(), 1.1f, 1e-4f);
    seconds(0.5f);
    EXPECT_NEAR(node->getScale(), 1.f, 1e-4f);
  }
  // A null node has to be accepted; returning without a crash is the whole check.
  CUIBase::scaleEffect(nullptr, 1.1f, 0.5f, 0.f);
}

TEST_F(ScreenEffects, FlickerTintsToTheSecondColourAndBack) {
  engine::Sprite* sprite = engine::Sprite::create();
  scene->addChild(sprite);
  const Color3B a(255, 0, 0), b(0, 0, 255);
  // The cycle lasts 1 s: the first colour holds for 0.5 s, then 0.25 s of tinting to b and 0.25 s
  // back. The reads below fall at 0.5, 0.75, 1.0 and 1.75 s, the last one being the peak of the
  // second cycle.
  CUIBase::flickerEffect(sprite, a, b, 0.5f, 0.25f);
  EXPECT_EQ(sprite->getColor(), a);
  seconds(0.5f);
  EXPECT_EQ(sprite->getColor(), a);
  seconds(0.25f);
  EXPECT_EQ(sprite->getColor(), b);
  seconds(0.25f);
  EXPECT_EQ(sprite->getColor(), a);
  seconds(0.75f);
  EXPECT_EQ(sprite->getColor(), b);
  CUIBase::flickerEffect(nullptr, a, b, 0.5f, 0.25f);
}

TEST_F(ScreenEffects, ClipNodeShowsItsStencilAndTakesPartOfItsSize) {
  engine::Image image;
  image.width = 40;
  image.height = 20;
  image.rgba.assign(40 * 20 * 4, 255);
  // The picture has to be on disk before Sprite::create looks for it; writeContent gives the path
  // that savePng then fills.
  ASSERT_TRUE(image.savePng(world.writeContent("ui/bar.png", "")));
  engine::Sprite* stencil = engine::Sprite::create("ui/bar.png");
  ASSERT_NE(stencil, nullptr);
  // Hidden on purpose, so that the visibility check further down proves makeClipnode turned it on.
  stencil->setVisible(false);
  engine::ClippingNode* clip = CUIBase::makeClipnode(stencil, Vec2(30, 40), scene, 0.25f, 3);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getParent(), scene);
  EXPECT_EQ(clip->getLocalZOrder(), 3);
  EXPECT_EQ(clip->getPosition(), Vec2(30, 40));
  EXPECT_EQ(clip->getContentSize(), engine::Size(10, 10));
  EXPECT_EQ(clip->getAlphaThreshold(), 0.f);
  EXPECT_EQ(clip->getStencil(), stencil);
  // The stencil is the clip's mask and its child as well, so its parent is the clip and not the
  // scene.
  EXPECT_EQ(stencil->getParent(), clip);
  EXPECT_TRUE(stencil->isVisible());
  // A stencil picture that did not load gives no clipping node.
  EXPECT_EQ(CUIBase::makeClipnode(nullptr, Vec2(), scene, 1.f, 0), nullptr);
}
