// Running, stopping, tagging and pausing actions, and node lifetime inside actions.

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/NodeOnStage.h"

using namespace engine;

namespace {

class ActionManagement : public testing_support::NodeOnStage {};

// Counts its destruction.
class Mortal : public Node {
 public:
  explicit Mortal(int* deaths) : m_deaths(deaths) {}
  ~Mortal() override { ++*m_deaths; }

 private:
  int* m_deaths;
};

}  // namespace

TEST_F(ActionManagement, StopByTagPointerAndAll) {
  Action* a = node->runAction(MoveBy::create(1.f, Vec2(1, 0)));
  Action* b = node->runAction(RotateBy::create(1.f, 10.f));
  Action* c = node->runAction(FadeOut::create(1.f));
  Action* d = node->runAction(DelayTime::create(1.f));
  b->setTag(7);
  c->setTag(7);
  d->setTag(8);
  EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
  EXPECT_EQ(node->getActionByTag(8), d);
  node->stopActionByTag(7);  // the first with the tag
  EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
  EXPECT_EQ(node->getActionByTag(7), c);
  node->runAction(ScaleBy::create(1.f, 2.f))->setTag(7);
  node->stopAllActionsByTag(7);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  node->stopAction(a);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(node->getActionByTag(8), nullptr);
}

TEST_F(ActionManagement, ANodeRemovedInsideItsOwnActionLivesUntilTheStepReturns) {
  int deaths = 0;
  auto* mortal = new Mortal(&deaths);
  mortal->autorelease();
  scene->addChild(mortal);
  bool sawParentGone = false;
  mortal->runAction(Sequence::create({RemoveSelf::create(), CallFunc::create([&] {
                                        // Still a valid object here: the step is not over.
                                        sawParentGone = mortal->getParent() == nullptr && deaths == 0;
                                      })}));
  world.step(1);
  EXPECT_TRUE(sawParentGone);
  EXPECT_EQ(deaths, 1);  // released once the frame is over
}

TEST_F(ActionManagement, PausingFreezesActionsAndNewOnesJoinThePauseWhileOldOnesRemain) {
  node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
  world.step(4);
  float x = node->getPositionX();
  node->pause();
  world.step(10);
  EXPECT_FLOAT_EQ(node->getPositionX(), x);

  // A new action on a paused node whose earlier action is still registered stays paused.
  int calls = 0;
  node->runAction(CallFunc::create([&] { ++calls; }));
  world.step(2);
  EXPECT_EQ(calls, 0);

  // Once its actions are stopped, a new action runs although the node was paused.
  node->stopAllActions();
  node->runAction(Sequence::create({DelayTime::create(0.01f), CallFunc::create([&] { ++calls; })}));
  world.step(1);
  EXPECT_EQ(calls, 1);

  node->resume();
  node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
  world.step(4);
  EXPECT_FLOAT_EQ(node->getPositionX(), x + 10.f);
}

TEST_F(ActionManagement, StoppingEverythingFromInsideAnActionIsSafe) {
  int after = 0;
  node->runAction(RepeatForever::create(CallFunc::create([&] {
    node->stopAllActions();
    node->runAction(CallFunc::create([&] { ++after; }));
  })));
  node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
  world.step(1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(after, 0);  // actions added during a step start on the next frame
  world.step(1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagement, ActionsOfANodeNotYetOnStageWaitForItsEnter) {
  Node* offstage = Node::create();
  offstage->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
  world.step(10);
  EXPECT_FLOAT_EQ(offstage->getPositionX(), 0.f);
  scene->addChild(offstage);
  world.step(4);
  EXPECT_FLOAT_EQ(offstage->getPositionX(), 10.f);
}

TEST_F(ActionManagement, CleanupOnRemovalStopsActions) {
  RefPtr<Node> keep(node);
  node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
  node->removeFromParentAndCleanup(true);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(world.director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

// A step that gives actions to many new targets (the manager's list of
// targets grows under the walk): the rest of this frame's walk runs as
// before, and the new actions start on the next frame.
TEST_F(ActionManagement, ActionsGivenToNewTargetsDuringTheWalkStartNextFrame) {
  std::vector<Node*> born;
  node->runAction(CallFunc::create([&] {
    for (int i = 0; i < 64; ++i) {
      Node* n = Node::create();
      scene->addChild(n);
      n->runAction(MoveBy::create(1.f, Vec2(40, 0)));
      born.push_back(n);
    }
  }));
  node->runAction(MoveBy::create(1.f, Vec2(40, 0)));  // the same target's next action
  Node* later = Node::create();
  scene->addChild(later);
  later->runAction(MoveBy::create(1.f, Vec2(40, 0)));
  world.step();
  ASSERT_EQ(born.size(), 64u);
  EXPECT_FLOAT_EQ(node->getPositionX(), 1.f);
  EXPECT_FLOAT_EQ(later->getPositionX(), 1.f);
  for (Node* n : born) EXPECT_FLOAT_EQ(n->getPositionX(), 0.f);
  world.step();
  for (Node* n : born) EXPECT_FLOAT_EQ(n->getPositionX(), 1.f);
  EXPECT_FLOAT_EQ(later->getPositionX(), 2.f);
}

// A step that stops, or destroys, targets after it in the walk: theirs do not
// run this frame, and a destroyed one lives until the walk is over.
TEST_F(ActionManagement, TargetsStoppedOrDestroyedDuringTheWalkDoNotStepThisFrame) {
  struct Case {
    const char* name;
    bool destroy;
  };
  for (const Case& c : {Case{"stopped", false}, Case{"removed with cleanup", true}}) {
    SCOPED_TRACE(c.name);
    int deaths = 0;
    Node* earlier = Node::create();
    scene->addChild(earlier);
    earlier->runAction(MoveBy::create(1.f, Vec2(40, 0)));
    Node* killer = Node::create();
    scene->addChild(killer);
    auto* victim = new Mortal(&deaths);
    victim->autorelease();
    scene->addChild(victim);
    bool victimAliveInStep = false;
    killer->runAction(CallFunc::create([&] {
      if (c.destroy)
        victim->removeFromParent();
      else
        victim->stopAllActions();
      earlier->stopAllActions();  // already stepped this frame
      victimAliveInStep = deaths == 0;
    }));
    victim->runAction(MoveBy::create(1.f, Vec2(40, 0)));
    victim->runAction(CallFunc::create([&] { ADD_FAILURE() << "a stopped action ran"; }));
    world.step();
    EXPECT_TRUE(victimAliveInStep);
    EXPECT_FLOAT_EQ(earlier->getPositionX(), 1.f);
    if (c.destroy) {
      EXPECT_EQ(deaths, 1);
    } else {
      EXPECT_FLOAT_EQ(victim->getPositionX(), 0.f);
      EXPECT_EQ(victim->getNumberOfRunningActions(), 0u);
      victim->removeFromParent();
    }
    earlier->removeFromParent();
    killer->removeFromParent();
    world.step();
  }
}

// An action added during a step is found by its tag and can be stopped
// before it ever runs, alone or with the target's other actions.
TEST_F(ActionManagement, AnActionAddedDuringAStepCanBeFoundAndStoppedBeforeItRuns) {
  struct Case {
    const char* name;
    bool stopAll;
  };
  for (const Case& c : {Case{"by pointer", false}, Case{"with all of the target's", true}}) {
    SCOPED_TRACE(c.name);
    Node* target = Node::create();
    scene->addChild(target);
    target->runAction(MoveBy::create(1.f, Vec2(40, 0)));
    Action* found = nullptr;
    size_t countInStep = 0;
    node->runAction(CallFunc::create([&] {
      Action* added = target->runAction(CallFunc::create([&] { ADD_FAILURE() << "a stopped action ran"; }));
      added->setTag(5);
      found = target->getActionByTag(5);
      countInStep = target->getNumberOfRunningActions();
      if (c.stopAll)
        target->stopAllActions();
      else
        target->stopAction(added);
    }));
    world.step(3);
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(countInStep, 2u);
    EXPECT_EQ(target->getActionByTag(5), nullptr);
    EXPECT_EQ(target->getNumberOfRunningActions(), c.stopAll ? 0u : 1u);
    target->removeFromParent();
  }
}

// Many targets whose actions end leave the others' bookkeeping right: each
// remaining target still finds, pauses and stops only its own actions.
TEST_F(ActionManagement, TargetsLeftAfterOthersFinishedKeepTheirOwnActions) {
  std::vector<Node*> nodes;
  for (int i = 0; i < 12; ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    // The odd ones end on the first frame.
    n->runAction(MoveBy::create(i % 2 ? 0.01f : 1.f, Vec2(40, 0)))->setTag(7);
    nodes.push_back(n);
  }
  world.step(2);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    Action* a = nodes[i]->getActionByTag(7);
    if (i % 2) {
      EXPECT_EQ(a, nullptr);
      continue;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getOriginalTarget(), nodes[i]);
  }
  nodes[4]->pause();
  nodes[8]->stopActionByTag(7);
  world.step();
  for (int i = 0; i < 12; i += 2) {
    SCOPED_TRACE(i);
    float expected = i == 4 ? 2.f : i == 8 ? 2.f : 3.f;
    EXPECT_FLOAT_EQ(nodes[i]->getPositionX(), expected);
    EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), i == 8 ? 0u : 1u);
  }
  EXPECT_TRUE(world.director()->getActionManager()->isTargetPaused(nodes[4]));
  EXPECT_FALSE(world.director()->getActionManager()->isTargetPaused(nodes[6]));
}
