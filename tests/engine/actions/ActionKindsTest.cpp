// What each action kind does to its node: end states, midpoints, reverse and clone.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/NodeOnStage.h"

using namespace engine;

namespace {

// Runs one engine action after another on nodes of a stage and compares the node's position,
// scale, rotation, colour and visibility with values worked out by hand. A test gives an action to
// a node with runAction, moves time on in frames of 0.025 s through world, then reads the node
// back. The fixture's node starts at (10, 20), so a By move ends at its delta plus that start,
// while a To move ends at its target alone. Table tests put a new node on the shared scene for
// each case and take it off again before the next.
class ActionKinds : public testing_support::NodeOnStage {
 protected:
  void SetUp() override {
    NodeOnStage::SetUp();
    node->setPosition(10.f, 20.f);
  }
};

// One row of the end-state table. The action is built by a function, so each is made only when its
// own case runs, and check sees the node after the action's whole duration.
struct EndCase {
  const char* name;
  std::function<FiniteTimeAction*()> make;
  std::function<void(Node*)> check;
};

// The tolerance absorbs the rounding that builds up when a move is added up frame by frame. Each
// axis is checked on its own, so a failure names the one that is off.
void expectNear(const Vec2& a, const Vec2& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

}  // namespace

TEST_F(ActionKinds, EndStatesAfterTheirDuration) {
  // Ends worth tracing: ScaleBy multiplies, so a scale of 2 becomes 3 and 1. RotateTo from 350 to
  // 10 goes on by 20 to 370 rather than back by 340. TintBy stops at the channel's limit, 200 +
  // 100 giving 255. Where a case needs another start state, a zero-length action at the head of a
  // sequence sets it without adding to the duration.
  const std::vector<EndCase> cases = {
      {"MoveTo", [] { return MoveTo::create(1.f, Vec2(110, 70)); }, [](Node* n) { expectNear(n->getPosition(), {110, 70}); }},
      {"MoveBy", [] { return MoveBy::create(1.f, Vec2(-10, 5)); }, [](Node* n) { expectNear(n->getPosition(), {0, 25}); }},
      {"JumpTo", [] { return JumpTo::create(1.f, Vec2(50, 20), 30.f, 3); }, [](Node* n) { expectNear(n->getPosition(), {50, 20}); }},
      {"JumpBy", [] { return JumpBy::create(1.f, Vec2(40, 0), 30.f, 2); }, [](Node* n) { expectNear(n->getPosition(), {50, 20}); }},
      {"BezierTo", [] { return BezierTo::create(1.f, BezierConfig{{0, 100}, {100, 100}, {200, 0}}); },
       [](Node* n) { expectNear(n->getPosition(), {200, 0}); }},
      {"BezierBy", [] { return BezierBy::create(1.f, BezierConfig{{0, 100}, {100, 100}, {200, 0}}); },
       [](Node* n) { expectNear(n->getPosition(), {210, 20}); }},
      {"CardinalSplineTo", [] { return CardinalSplineTo::create(1.f, {{0, 0}, {100, 0}, {100, 100}}, 0.f); },
       [](Node* n) { expectNear(n->getPosition(), {100, 100}); }},
      {"CardinalSplineBy", [] { return CardinalSplineBy::create(1.f, {{0, 0}, {100, 0}, {100, 100}}, 0.f); },
       [](Node* n) { expectNear(n->getPosition(), {110, 120}); }},
      {"ScaleTo1", [] { return ScaleTo::create(0.5f, 2.f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2.f); EXPECT_FLOAT_EQ(n->getScaleY(), 2.f); }},
      {"ScaleTo2", [] { return ScaleTo::create(0.5f, 2.f, 3.f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2.f); EXPECT_FLOAT_EQ(n->getScaleY(), 3.f); EXPECT_FLOAT_EQ(n->getScaleZ(), 1.f); }},
      {"ScaleTo3", [] { return ScaleTo::create(0.5f, 2.f, 3.f, 4.f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleZ(), 4.f); }},
      {"ScaleBy", [] { return Sequence::create({ScaleTo::create(0.f, 2.f), ScaleBy::create(0.5f, 1.5f, 0.5f)}); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 3.f); EXPECT_FLOAT_EQ(n->getScaleY(), 1.f); }},
      {"RotateBy", [] { return RotateBy::create(1.f, 450.f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 450.f); }},
      {"RotateTo shorter way", [] { return Sequence::create({RotateBy::create(0.f, 350.f), RotateTo::create(1.f, 10.f)}); },
       [](Node* n) { EXPECT_NEAR(n->getRotation(), 370.f, 1e-3f); }},
      {"RotateTo skews", [] { return RotateTo::create(1.f, 0.f, 180.f); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getRotationSkewX(), 0.f); EXPECT_FLOAT_EQ(n->getRotationSkewY(), 180.f); }},
      {"FadeOut", [] { return FadeOut::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"FadeIn", [] { return Sequence::create({FadeTo::create(0.f, 40), FadeIn::create(0.3f)}); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
      {"FadeTo", [] { return FadeTo::create(0.3f, 128); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
      {"TintTo", [] { return TintTo::create(0.5f, 100, 100, 100); }, [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(100, 100, 100)); }},
      {"TintBy", [] { return Sequence::create({TintTo::create(0.f, 100, 200, 50), TintBy::create(0.5f, -50, 100, 10)}); },
       [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(50, 255, 60)); }},
      {"Place", [] { return Place::create(Vec2(-5, -6)); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-5, -6)); }},
      {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
      {"Show", [] { return Sequence::create({Hide::create(), Show::create()}); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
      {"Blink restores visibility", [] { return Blink::create(1.f, 5); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
      {"RemoveSelf", [] { return RemoveSelf::create(); }, [](Node* n) { EXPECT_EQ(n->getParent(), nullptr); }},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = Node::create();
    // The RemoveSelf case takes the node off the scene during the step. This reference keeps it
    // alive for the checks that follow.
    RefPtr<Node> keep(n);
    n->setPosition(10.f, 20.f);
    scene->addChild(n);
    RefPtr<FiniteTimeAction> action = c.make();
    ASSERT_NE(action.get(), nullptr);
    n->runAction(action.get());
    // Actions without length, such as Place or Hide, still need a frame to run in. The others get
    // just their own duration: 0.3 s for FadeOut is 12 frames.
    world.stepSeconds(action->getDuration() > 0.f ? action->getDuration() : world.frameInterval());
    // The action must be gone on the frame its time is reached, not one frame later.
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    c.check(n);
    n->removeFromParent();
  }
}

TEST_F(ActionKinds, IntervalActionsFinishOnTheFrameTheirTimeIsReached) {
  // 1 s at 0.025 s a frame: 40 frames, linear on the way.
  node->runAction(MoveBy::create(1.f, Vec2(400, 0)));
  // 10 frames are 0.25 s, a quarter of 400 on top of the start at 10.
  world.step(10);
  EXPECT_NEAR(node->getPositionX(), 110.f, 1e-3f);
  // After 39 frames, 0.975 s, the action must still be registered.
  world.step(29);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // The 40 frame times must count as a full second although they are summed in floats. A sum
  // judged a hair short would keep the action for one more frame.
  world.step(1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(node->getPositionX(), 410.f);
}

// Both moves write the same position in every frame. Each has to add its own share to what it
// finds there; if each set its start plus its progress, the later one would wipe out the other's
// axis.
TEST_F(ActionKinds, ByMovesStackWithOtherMovesOfTheNode) {
  node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
  node->runAction(MoveBy::create(1.f, Vec2(0, 100)));
  world.stepSeconds(1.f);
  expectNear(node->getPosition(), {110, 120});
}

// Each skew turns from its own start by its own angle, whichever of the two
// the turn's skews share (to the bit: -0 and +0 keep their signs).
TEST_F(ActionKinds, RotateByTurnsEachSkewFromItsOwnStart) {
  struct Case {
    const char* name;
    float startX, startY, byX, byY;
  };
  // Half-way, the first case stands at 10 + 45 = 55 and 30 + 45 = 75, the second at 65 and 42.5.
  // In the last case -0 + -0 stays -0, while +0 + -0 gives +0.
  for (const Case& c : {Case{"starts apart", 10.f, 30.f, 90.f, 90.f}, Case{"angles apart", 20.f, 20.f, 90.f, 45.f},
                        Case{"both alike", 20.f, 20.f, 90.f, 90.f}, Case{"signed zeros", -0.f, 0.f, -0.f, -0.f}}) {
    SCOPED_TRACE(c.name);
    Node* n = Node::create();
    scene->addChild(n);
    n->setRotationSkewX(c.startX);
    n->setRotationSkewY(c.startY);
    n->runAction(RotateBy::create(1.f, c.byX, c.byY));
    world.stepSeconds(0.5f);
    EXPECT_NEAR(n->getRotationSkewX(), c.startX + c.byX / 2, 1e-3f);
    EXPECT_NEAR(n->getRotationSkewY(), c.startY + c.byY / 2, 1e-3f);
    world.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(n->getRotationSkewX(), c.startX + c.byX);
    EXPECT_FLOAT_EQ(n->getRotationSkewY(), c.startY + c.byY);
    // A float comparison takes -0 and +0 as equal, so the sign bit is compared separately.
    EXPECT_EQ(std::signbit(n->getRotationSkewX()), std::signbit(c.startX + c.byX));
    EXPECT_EQ(std::signbit(n->getRotationSkewY()), std::signbit(c.startY + c.byY));
    n->removeFromParent();
  }
}

TEST_F(ActionKinds, JumpRisesToItsHeightHalfWayThroughAJump) {
  node->setPosition(0, 0);
  node->runAction(JumpBy::create(1.f, Vec2(100, 0), 50.f, 1));
  // Half-way through its single jump the node is at the top of the arc: half of 100 across and the
  // full 50 up.
  world.stepSeconds(0.5f);
  expectNear(node->getPosition(), {50, 50});
}

TEST_F(ActionKinds, CardinalSplineGivesEachSegmentTheSameTime) {
  node->setPosition(0, 0);
  // Segments of very different lengths still take half the time each.
  node->runAction(CardinalSplineTo::create(1.f, {{0, 0}, {10, 0}, {10, 300}}, 0.f));
  // The curve passes through its points, and with two segments the middle one is due at half time,
  // although the first segment is 10 long and the second 300.
  world.stepSeconds(0.5f);
  expectNear(node->getPosition(), {10, 0});
  // Tension 1 runs straight between the points.
  Node* straight = Node::create();
  scene->addChild(straight);
  straight->runAction(CardinalSplineTo::create(1.f, {{0, 0}, {100, 0}, {100, 100}}, 1.f));
  // A quarter second is the middle of the first segment, and with straight segments that is
  // half-way from 0 to 100.
  world.stepSeconds(0.25f);
  expectNear(straight->getPosition(), {50, 0});
}

TEST_F(ActionKinds, ReverseUndoesTheAction) {
  // Every case lasts 0.5 s, the sequence as two halves of 0.25 s, so the same two steps fit them
  // all.
  const std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> cases = {
      {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(30, -40)); }},
      {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(300, 400)); }},
      {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(30, 10), 20.f, 2); }},
      {"BezierBy", [] { return BezierBy::create(0.5f, BezierConfig{{0, 50}, {50, 50}, {80, 0}}); }},
      {"CardinalSplineBy", [] { return CardinalSplineBy::create(0.5f, {{0, 0}, {50, 10}, {80, 80}}, 0.f); }},
      {"ScaleBy", [] { return ScaleBy::create(0.5f, 2.f, 4.f); }},
      {"RotateBy", [] { return RotateBy::create(0.5f, 90.f); }},
      {"TintBy", [] { return TintBy::create(0.5f, -100, -50, -20); }},
      {"Sequence", [] { return Sequence::create({MoveBy::create(0.25f, Vec2(10, 0)), RotateBy::create(0.25f, 45.f)}); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    Node* n = Node::create();
    n->setPosition(10, 20);
    scene->addChild(n);
    RefPtr<FiniteTimeAction> forward = make();  // kept to be reversed once it is done
    n->runAction(forward.get());
    world.stepSeconds(0.5f);
    // The reverse is taken only after the forward run, because MoveTo learns its way from where
    // the node stood: from (10, 20) to (300, 400) is (290, 380), and that is what has to be
    // undone.
    n->runAction(forward->reverse());
    world.stepSeconds(0.5f);
    expectNear(n->getPosition(), {10, 20});
    EXPECT_NEAR(n->getScaleX(), 1.f, 1e-4f);
    EXPECT_NEAR(n->getScaleY(), 1.f, 1e-4f);
    EXPECT_NEAR(n->getRotation(), 0.f, 1e-3f);
    // The tint goes from white to (155, 205, 235) and meets no limit on the way, so adding the
    // same amounts back gives exact white.
    EXPECT_EQ(n->getColor(), Color3B::white());
    n->removeFromParent();
  }
}

TEST_F(ActionKinds, ReverseOfACardinalSplineRunsThePointsBackwards) {
  auto* spline = CardinalSplineTo::create(1.f, {{0, 0}, {5, 5}, {9, 1}}, 0.f);
  // Only the order of the points is turned round, so neither spline needs a node or a run first.
  auto* back = spline->reverse();
  ASSERT_EQ(back->getPoints().size(), 3u);
  EXPECT_EQ(back->getPoints().front(), Vec2(9, 1));
  EXPECT_EQ(back->getPoints().back(), Vec2(0, 0));
}

TEST_F(ActionKinds, CloneIsAFreshIndependentCopy) {
  int calls = 0;
  RefPtr<Sequence> seq = Sequence::create({MoveBy::create(0.5f, Vec2(100, 0)), CallFunc::create([&] { ++calls; })});
  Node* other = Node::create();
  scene->addChild(other);
  node->runAction(seq.get());
  world.stepSeconds(0.25f);
  // The copy is taken while the original is half-way. It must not inherit the elapsed 0.25 s, or
  // the other node would cover only part of its 100.
  auto* copy = seq->clone();
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
  other->runAction(copy);
  world.stepSeconds(0.5f);
  // Both sequences call the same function and so raise the same counter: a clone has its own
  // timing, but what the function captures stays shared.
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(node->getPositionX(), 110.f, 1e-3f);
  EXPECT_NEAR(other->getPositionX(), 100.f, 1e-3f);
}

TEST_F(ActionKinds, BlinkTogglesVisibilityTheGivenNumberOfTimes) {
  node->runAction(Blink::create(1.f, 4));
  int changes = 0;
  bool last = node->isVisible();
  // Four blinks in 40 frames leave 10 frames to each, enough for one look per frame to see both
  // the hiding and the showing.
  for (int i = 0; i < 40; ++i) {
    world.step();
    if (node->isVisible() != last) ++changes;
    last = node->isVisible();
  }
  EXPECT_EQ(changes, 8);  // four hide-and-show pairs
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionKinds, NullArgumentsGiveNullActionsAndAreRefusedByNodes) {
  // A list with nothing but nulls counts as empty, like the one given to Spawn below.
  EXPECT_EQ(Sequence::create({nullptr, nullptr}), nullptr);
  EXPECT_EQ(Spawn::create({}), nullptr);
  EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
  EXPECT_EQ(RepeatForever::create(static_cast<ActionInterval*>(nullptr)), nullptr);
  EXPECT_EQ(Speed::create(nullptr, 2.f), nullptr);
  EXPECT_EQ(EaseIn::create(nullptr, 2.f), nullptr);
  EXPECT_EQ(CardinalSplineTo::create(1.f, {}, 0.f), nullptr);
  // The null from a failed create can be passed straight on, but null comes back, so a caller that
  // chains setTag on the result has to be sure of its action.
  EXPECT_EQ(node->runAction(nullptr), nullptr);
  // A sequence skips null entries.
  auto* seq = Sequence::create({nullptr, DelayTime::create(0.5f), nullptr});
  ASSERT_NE(seq, nullptr);
  EXPECT_FLOAT_EQ(seq->getDuration(), 0.5f);
}
