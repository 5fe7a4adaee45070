// Running, stopping, tagging and pausing actions, and node lifetime inside actions.

#include <gtest/gtest.h>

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
