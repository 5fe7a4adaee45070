// Sequences, spawns, repeats, speed and the exact call counts that firing loops rely on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/NodeOnStage.h"

using namespace engine;

namespace {

// Steps nodes through a known number of 0.025 s frames and checks how often calls fired, or how
// far a move got, inside repeats, sequences, spawns and speed changes. The calls raise counters
// that are locals of the test, captured by reference, so an endless action has to be stopped
// before its counter goes out of scope if more frames follow. Many expected values lie on the very
// frame where a time is reached, so they also fix that a boundary belongs to the frame that
// reaches it.
class ActionTiming : public testing_support::NodeOnStage {};

}  // namespace

TEST_F(ActionTiming, RepeatForeverOfACallThenADelayFiresAtOnceThenEveryInterval) {
  struct Case {
    float interval;
    int frames;
    int calls;  // 1 + floor(frames * 0.025 / interval)
  };
  // At 0.1 s, 3 frames are 0.075 s and leave only the first call; the 4th reaches 0.1 s and brings
  // the second. 40 frames are 1 s: 1 + 10 calls, or 1 + 4 at 0.25 s.
  for (const Case& c : {Case{0.1f, 1, 1}, Case{0.1f, 3, 1}, Case{0.1f, 4, 2}, Case{0.1f, 40, 11}, Case{0.25f, 40, 5},
                        Case{0.025f, 10, 11}}) {
    SCOPED_TRACE(testing::Message() << "interval " << c.interval << " frames " << c.frames);
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++calls; }), DelayTime::create(c.interval)})));
    world.step(c.frames);
    EXPECT_EQ(calls, c.calls);
    // Ends the endless action. Left running, it would write to this case's counter during the next
    // case's frames.
    n->removeFromParent();
  }
}

TEST_F(ActionTiming, ZeroLengthRepeatForeverFiresExactlyOncePerFrame) {
  int calls = 0;
  node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  // A run without length uses up no time, so repeating until the frame's time is spent would never
  // end. One call a frame is the rule instead.
  world.step(7);
  EXPECT_EQ(calls, 7);
  // Also when the call is wrapped in a sequence of zero length.
  int wrapped = 0;
  // The first endless action still runs on this node beside the new one; only the new counter is
  // read.
  node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++wrapped; })})));
  world.step(5);
  EXPECT_EQ(wrapped, 5);
}

// A run of 0.06 s stepped by frames of 0.025 s ends inside a frame: the next
// run starts with the time left over, whatever kind of interval repeats.
TEST_F(ActionTiming, RepeatForeverCarriesTheTimeLeftOverIntoTheNextRun) {
  struct Case {
    const char* name;
    std::function<ActionInterval*()> make;  // 60 units in 0.06 s
  };
  // Each case covers one unit per millisecond, so x reads as the elapsed milliseconds.
  const std::vector<Case> cases = {
      {"a move", [] { return MoveBy::create(0.06f, Vec2(60, 0)); }},
      {"a repeat", [] { return Repeat::create(MoveBy::create(0.03f, Vec2(30, 0)), 2); }},
      {"a sequence", [] { return Sequence::create({MoveBy::create(0.02f, Vec2(20, 0)), MoveBy::create(0.04f, Vec2(40, 0))}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(RepeatForever::create(c.make()));
    world.step(5);  // 0.125 s: two runs and 0.005 s of the third
    // Were the leftover dropped, each run would take 3 whole frames and x would be 60 + 50 = 110
    // here.
    EXPECT_NEAR(n->getPositionX(), 125.f, 1e-3f);
    world.step(5);  // 0.25 s: four runs and 0.01 s
    EXPECT_NEAR(n->getPositionX(), 250.f, 1e-3f);
    n->removeFromParent();
  }
}

TEST_F(ActionTiming, SequenceRunsInOrderAndInstantsFireWhenTheirTimeComes) {
  std::vector<std::string> journal;
  // The text pointer is captured by value, since the parameter is gone by the time the call fires;
  // the journal is captured by reference so that all notes land in one list.
  auto note = [&](const char* what) { return CallFunc::create([&journal, what] { journal.push_back(what); }); };
  node->runAction(Sequence::create({note("a"), DelayTime::create(0.1f), note("b"), note("c"),
                                    MoveBy::create(0.1f, Vec2(10, 0)), note("d")}));
  world.step(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
  // Both notes fall due at 0.1 s and fire in the same frame, in list order, instead of one per
  // frame.
  world.step(3);  // 0.1 s
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
  world.step(4);  // 0.2 s
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
  auto* spawn = Spawn::create({MoveBy::create(0.5f, Vec2(50, 0)), RotateBy::create(1.f, 90.f)});
  EXPECT_FLOAT_EQ(spawn->getDuration(), 1.f);
  node->runAction(spawn);
  // The move is over and holds its end while the turn, half done at 45, goes on.
  world.stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
  EXPECT_NEAR(node->getRotation(), 45.f, 1e-3f);
  world.stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(node->getRotation(), 90.f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ASpawnReversedPlaysEachPartBackwardsEndingTogether) {
  // Forwards the short rise is over at 0.5 s; backwards it waits until then.
  auto* spawn = Spawn::create({MoveBy::create(1.f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100)),
                               Place::create(Vec2(0, 0))});
  node->runAction(spawn->reverse());
  // This second reverse is a separate action made only to read its length; the running one is not
  // touched.
  EXPECT_FLOAT_EQ(spawn->reverse()->getDuration(), 1.f);
  world.stepSeconds(0.25f);
  EXPECT_NEAR(node->getPositionX(), -25.f, 1e-3f);
  EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3f);
  // At 0.75 s the shorter part, begun at 0.5 s, is half done: -50.
  world.stepSeconds(0.5f);
  EXPECT_NEAR(node->getPositionY(), -50.f, 1e-3f);
  // The placing, first forwards, comes last backwards.
  world.stepSeconds(0.25f);
  // The moves alone would end at (-100, -100), so zero shows that the placing ran after them.
  EXPECT_NEAR(node->getPositionX(), 0.f, 1e-3f);
  EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatRunsTheInnerActionNTimes) {
  int calls = 0;
  auto* repeat = Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}), 3);
  EXPECT_FLOAT_EQ(repeat->getDuration(), 0.3f);
  node->runAction(repeat);
  world.step(4);
  EXPECT_EQ(calls, 1);
  // Far more time than the 0.3 s needed: the count must stop at 3.
  world.step(100);
  EXPECT_EQ(calls, 3);
  // Repeats of instant actions all fire on the first step.
  int instant = 0;
  // Unlike the endless repeat, which gives one call a frame, a counted one spends all its rounds
  // at once.
  node->runAction(Repeat::create(CallFunc::create([&] { ++instant; }), 4));
  world.step(1);
  EXPECT_EQ(instant, 4);
  // Repeated moves add up.
  node->setPosition(0, 0);
  // Each round starts where the last one ended: 5 times 10.
  node->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 5));
  world.stepSeconds(0.5f);
  EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
}

TEST_F(ActionTiming, SpeedScalesTheInnerTime) {
  node->runAction(Speed::create(MoveBy::create(1.f, Vec2(100, 0)), 2.f));
  // 0.25 s counts double, so half of the one-second move is done.
  world.stepSeconds(0.25f);
  EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
  world.stepSeconds(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, TheGlobalTimeScaleSlowsEveryAction) {
  world.director()->getScheduler()->setTimeScale(0.1f);
  node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
  // One second of frames counts as only 0.1 s for the action.
  world.stepSeconds(1.f);
  EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
  // The new scale applies from here on and keeps the progress made: the 0.1 s already counted and
  // the 0.9 s below complete the move.
  world.director()->getScheduler()->setTimeScale(1.f);
  world.stepSeconds(0.9f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
}
