/*
 * Plays frame animations in a headless world and tells which picture is showing by the sprite's
 * width alone. The fixture writes pictures 8, 16 and 24 wide and a starting one 4 wide, so a width
 * names exactly one of them. The tests run an Animate on the sprite, step the world past known
 * frame times and read the width, the blend function or the number of running actions.
 */
#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/scene/drawing/DrawingWorld.h"

using namespace engine;
using drawing_test::DrawingWorld;

namespace {

class FrameAnimation : public DrawingWorld {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 3; ++i) writePicture("ex/ex" + std::to_string(i) + ".png", 8 * i, 8, 255, 255, 255);
    writePicture("start.png", 4, 4, 0, 0, 0);
    scene = Scene::create();
    world.run(scene);
    sprite = Sprite::create("start.png");
    scene->addChild(sprite);
  }
  Animation* threeFrames(float delay) {
    Animation* a = Animation::create();
    for (int i = 1; i <= 3; ++i) a->addSpriteFrameWithFile("ex/ex" + std::to_string(i) + ".png");
    a->setDelayPerUnit(delay);
    return a;
  }
  float shownWidth() const { return sprite->getContentSize().width; }
  Scene* scene = nullptr;
  Sprite* sprite = nullptr;
};

}  // namespace

TEST_F(FrameAnimation, EachFrameShowsForItsDelayAndTheLastOneStays) {
  sprite->runAction(Animate::create(threeFrames(0.1f)));
  // Frames of 0.025 s: the second picture is due at 0.1 s, the third at 0.2 s.
  float expected[] = {8, 8, 8, 16, 16, 16, 16, 24, 24, 24, 24, 24};
  // The fourth step reaches 0.1 s and the eighth 0.2 s, where the width changes. The twelfth
  // reaches 0.3 s and ends the action with the third picture still showing.
  for (float w : expected) {
    world.step();
    EXPECT_FLOAT_EQ(shownWidth(), w);
  }
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameAnimation, LoopsRepeatTheFramesAndRestoringGivesTheOriginalBack) {
  Animation* a = threeFrames(0.1f);
  a->setLoops(2);
  a->setRestoreOriginalFrame(true);
  Animate* animate = Animate::create(a);
  // Three frames of 0.1 s, played twice.
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
  sprite->runAction(animate);
  world.stepSeconds(0.35f);  // into the second loop's first frame
  EXPECT_FLOAT_EQ(shownWidth(), 8.f);
  // This brings the time to 0.65 s, past the end at 0.6 s, so the 4 wide starting picture is back.
  world.stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(shownWidth(), 4.f);
}

TEST_F(FrameAnimation, TheBlendFunctionIsAppliedAtEveryFrameChange) {
  sprite->runAction(Animate::create(threeFrames(0.1f), BlendFunc::additive()));
  world.step();
  EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::additive());
  // A blend set by hand lasts only until the next picture. The clock stands at 0.025 s, and 0.1 s
  // more takes it past the change at 0.1 s.
  sprite->setBlendFunc(BlendFunc::alphaPremultiplied());
  world.stepSeconds(0.1f);  // the next frame puts it back
  EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::additive());
  // Without one, the sprite keeps its own.
  Sprite* plain = Sprite::create("start.png");
  scene->addChild(plain);
  plain->runAction(Animate::create(threeFrames(0.1f)));
  world.stepSeconds(0.3f);
  EXPECT_EQ(plain->getBlendFunc(), BlendFunc::alphaPremultiplied());
}

TEST_F(FrameAnimation, MissingPicturesAreLeftOutAndReverseAndCloneKeepTheFrames) {
  Animation* a = threeFrames(0.1f);
  a->addSpriteFrameWithFile("ex/missing.png");
  a->addSpriteFrameWithName("no-frame.png");
  EXPECT_EQ(a->getFrames().size(), 3u);
  EXPECT_TRUE(logs.contains("picture ex/missing.png is missing"));
  // forward is never run itself, so no action manager holds it. This reference keeps it alive over
  // the step below until it is cloned.
  RefPtr<Animate> forward = Animate::create(a, BlendFunc::additive());
  sprite->runAction(forward->reverse());
  world.step();
  // The reversed animation starts with the third picture and carries the blend function along.
  EXPECT_FLOAT_EQ(shownWidth(), 24.f);
  EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::additive());
  Animate* copy = forward->clone();
  EXPECT_FLOAT_EQ(copy->getDuration(), forward->getDuration());
  EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(FrameAnimation, ANodeThatIsNotASpriteOnlyTakesTheTime) {
  Node* node = Node::create();
  scene->addChild(node);
  // A plain node has no picture to change, but the action still lasts its full 0.3 s, so it is
  // running at 0.2 s and gone at 0.3 s.
  node->runAction(Animate::create(threeFrames(0.1f)));
  world.stepSeconds(0.2f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  world.stepSeconds(0.1f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
