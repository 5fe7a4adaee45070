/*
 * Checks that effect texts such as "rotate(2)" become actions on nodes and that point texts become
 * positions. _effectActionExps takes a node or a list, the text, a repeat flag, a flag to run the
 * actions together, and an optional end action. The fixture offers two nodes in a running scene
 * and an end action that raises endRuns; tests step the world and read scale, rotation, opacity
 * and that count. The point functions need no scene and are tested without the fixture.
 */
#include "game/battle/objects/EffectExps.h"

#include <gtest/gtest.h>

#include "engine/actions/InstantActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Node;
using engine::Vec2;

namespace {

// Nodes in a running scene and an end action that counts its runs.
class EffectActions : public testing::Test {
 protected:
  void SetUp() override {
    engine::Scene* scene = engine::Scene::create();
    world.run(scene);
    for (Node*& node : nodes) {
      node = Node::create();
      scene->addChild(node);
    }
  }
  // Makes a new action on each call. It captures the fixture, so it must not outlive the test.
  engine::ActionInstant* countingEnd() {
    return engine::CallFunc::create([this] { ++endRuns; });
  }
  // Frames of 0.025 s: 40 make a second.
  void seconds(float s) { world.step(int(s * 40.f + 0.5f)); }

  testing_support::HeadlessWorld world;
  Node* nodes[2] = {};
  int endRuns = 0;
};

}  // namespace

TEST_F(EffectActions, RepeatedPulseSwingsBetweenTheScaleAndOneForEver) {
  // The pulse takes 0.5 s to reach 1.2 and another 0.5 s to return to 1, so a full cycle lasts 1
  // s.
  _effectActionExps(nodes[0], "scale(0.5,1.2)", true, false);
  for (int cycle = 0; cycle < 3; ++cycle) {
    seconds(0.5f);
    EXPECT_NEAR(nodes[0]->getScale(), 1.2f, 1e-4f) << "cycle " << cycle;
    seconds(0.5f);
    EXPECT_NEAR(nodes[0]->getScale(), 1.f, 1e-4f) << "cycle " << cycle;
  }
}

TEST_F(EffectActions, TogetherRunsAllAtOnceThenTheEndOnce) {
  // rotate(2) is one turn in 2 s, hence 180 degrees after 1 s. The fade goes to 0 in 1 s, then to
  // 255 in 1 s. Both finish at 2 s, and only then does the end run.
  _effectActionExps(nodes[0], "rotate(2)fade(1,0,1,255)", false, true, countingEnd());
  seconds(1.f);
  EXPECT_EQ(nodes[0]->getOpacity(), 0);
  EXPECT_NEAR(nodes[0]->getRotation(), 180.f, 1e-3f);
  EXPECT_EQ(endRuns, 0);
  seconds(1.f);
  EXPECT_EQ(nodes[0]->getOpacity(), 255);
  EXPECT_NEAR(nodes[0]->getRotation(), 360.f, 1e-3f);
  EXPECT_EQ(endRuns, 1);
  seconds(2.f);
  EXPECT_EQ(endRuns, 1);
  EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 0u);
}

TEST_F(EffectActions, TogetherRepeatedRunsTheEndEveryCycle) {
  _effectActionExps(nodes[0], "scale(0.25,2)", true, true, countingEnd());
  seconds(1.5f);
  // One cycle is 0.25 s up and 0.25 s down, so 1.5 s hold three cycles and three ends.
  EXPECT_EQ(endRuns, 3);
}

TEST_F(EffectActions, SeparateActionsEndAfterTheLongestOnceEvenWhenRepeating) {
  // The fade lasts 2 s, the pulse 1 s.
  _effectActionExps(nodes[0], "fade(1,0,1,255)scale(0.5,2)", true, false, countingEnd());
  // 79 frames, one short of the fade's 2 s. The pulse has already completed a cycle by then, so an
  // end tied to the shorter action would show here.
  seconds(1.975f);
  EXPECT_EQ(endRuns, 0);
  seconds(0.025f);
  EXPECT_EQ(endRuns, 1);
  seconds(0.5f);
  EXPECT_NEAR(nodes[0]->getScale(), 2.f, 1e-4f);  // still pulsing
  seconds(4.f);
  EXPECT_EQ(endRuns, 1);
}

TEST_F(EffectActions, EveryNodeRunsItsOwnCopy) {
  std::vector<Node*> both(std::begin(nodes), std::end(nodes));
  nodes[1]->setScale(2.f);
  _effectActionExps(both, "scaleIn(0.5,3,2)", false, true, countingEnd());
  seconds(0.5f);
  // The target multiplies the scale the node starts with: 1 x 3 = 3 and 2 x 3 = 6. The end runs
  // once per node, which makes two.
  EXPECT_NEAR(nodes[0]->getScale(), 3.f, 1e-4f);
  EXPECT_NEAR(nodes[1]->getScale(), 6.f, 1e-4f);
  EXPECT_EQ(endRuns, 2);
}

TEST_F(EffectActions, FadeInDropsTheFractionOfTheOpacity) {
  _effectActionExps(nodes[0], "fadeIn(0.25,127.9,1)", false, false);
  seconds(0.25f);
  // The target 127.9 is cut to 127; rounding would give 128.
  EXPECT_EQ(nodes[0]->getOpacity(), 127);
}

// Covers too many arguments, an empty text, an unknown name, no arguments and too few. The end
// action must not run on its own either, since nothing would have been waited for.
TEST_F(EffectActions, ExpressionsWithoutActionsStartNothing) {
  for (const char* exps : {"scale(1,2,3)", "", "glow(1)", "rotate()", "fade(1,0)"}) {
    _effectActionExps(nodes[0], exps, true, true, countingEnd());
    _effectActionExps(nodes[0], exps, false, false, countingEnd());
    EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 0u) << exps;
  }
  seconds(1.f);
  EXPECT_EQ(endRuns, 0);
}

TEST_F(EffectActions, NullNodesAreSkipped) {
  _effectActionExps(static_cast<Node*>(nullptr), "rotate(1)", false, false, countingEnd());
  _effectActionExps({nullptr, nodes[1]}, "rotate(1)", false, false, countingEnd());
  seconds(1.f);
  EXPECT_NEAR(nodes[1]->getRotation(), 360.f, 1e-3f);
  // Only the real node's run is counted; a null node drops its end action along with its effect.
  EXPECT_EQ(endRuns, 1);
}

TEST(ExplainPt, OnlyTheFirstItemCounts) {
  Vec2 p(-1, -1);
  EXPECT_TRUE(_explainPt("pt(1,2)pt(3,4)", p));
  EXPECT_EQ(p, Vec2(1, 2));
  for (const char* exps : {"", "at(1,2)pt(3,4)", "pt(5)", "pt"}) {
    // The marker value shows that a failed parse leaves the caller's point untouched.
    // "at(1,2)pt(3,4)" fails because the first item is not a "pt", even though one follows.
    p = Vec2(-1, -1);
    EXPECT_FALSE(_explainPt(exps, p)) << exps;
    EXPECT_EQ(p, Vec2(-1, -1)) << exps;
  }
}

TEST(ExplainManyPt, EveryPointPlusTheBaseInOrder) {
  // Items that are not "pt" are passed over, and the base is added to the others: (1 + 10, 2 + 20)
  // and (3.5 + 10, -4 + 20).
  EXPECT_EQ(_explainManyPt("pt(1,2)at(9,9)pt(3.5,-4)", Vec2(10, 20)),
            (std::vector<Vec2>{Vec2(11, 22), Vec2(13.5f, 16)}));
  EXPECT_TRUE(_explainManyPt("", Vec2(10, 20)).empty());
  EXPECT_TRUE(_explainManyPt("at(1,2)", Vec2()).empty());
}
