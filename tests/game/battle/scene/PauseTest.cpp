// Pausing the battle: the back key and the pause button open the pause
// dialog behind their guards; while paused the frame loop, the objects'
// actions and the battle's own keys stop and only the pause button runs on;
// during the tutorial the button is a plain toggle.

#include <gtest/gtest.h>

#include "engine/actions/TransformActions.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/game/battle/scene/StandInFlow.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int kRunningTag = 20150529, kPausedTag = 20150530;

// A battle past the tutorial (status 8), with a drifting object that also
// runs a move of its own, and a pause button of the test's making.
class Pause : public BattleFixture {
 protected:
  Pause() {
    CUser::instance()->setUInewbieStatus(8);
    writeLevel(0, "delayTime(1000)end()", "");
    hero = FightHero::make(100);
    battle = enter(hero);
    drifter = FightObject::make(FightObject::PLAIN);
    drifter->m_moveSpeed = 40.f;
    battle->addChild(drifter);
    drifter->runAction(engine::MoveBy::create(10.f, engine::Vec2(0.f, 100.f)));
    button = engine::Node::create();
    button->setTag(kRunningTag);
  }

  // Where the drifter's holder and the drifter itself have got to.
  engine::Vec2 drift() const { return {drifter->getParent()->getPositionX(), drifter->getPositionY()}; }

  StandInFlow flow;
  FightHero* hero = nullptr;
  TestFightScene* battle = nullptr;
  FightObject* drifter = nullptr;
  engine::RefPtr<engine::Node> button;  // not on the stage: kept here
};

TEST_F(Pause, TheBackKeyPausesEverythingButThePauseButton) {
  // The pause button's menu (its picture is not in the test's content) and another heads-up node.
  engine::Node* menu = engine::Node::create();
  battle->addUI(menu, 0, std::string("menu"));
  engine::Node* gauge = engine::Node::create();
  battle->addUI(gauge, 0);
  menu->runAction(engine::MoveBy::create(1.f, engine::Vec2(10.f, 0.f)));
  gauge->runAction(engine::MoveBy::create(1.f, engine::Vec2(10.f, 0.f)));
  world.step(4);
  world.pressKey(engine::KeyCode::KEY_BACK);
  ASSERT_EQ(flow.of("pause").size(), 1u);
  const StandInFlow::Dialog* dialog = flow.of("pause")[0];
  EXPECT_EQ(dialog->node->getParent(), battle->getFightUI());
  EXPECT_EQ(dialog->node->getName(), "pauseUI");
  EXPECT_EQ(dialog->node->getLocalZOrder(), 100000);
  EXPECT_TRUE(battle->isPaused());
  // The pause button's menu keeps running; the rest of the heads-up layer stops.
  const engine::Vec2 before = drift();
  const float menuX = menu->getPositionX(), gaugeX = gauge->getPositionX();
  world.step(10);
  EXPECT_EQ(drift(), before);
  EXPECT_GT(menu->getPositionX(), menuX);
  EXPECT_EQ(gauge->getPositionX(), gaugeX);
  // The battle's keys are paused with it: no second dialog.
  world.pressKey(engine::KeyCode::KEY_BACK);
  world.controllerKeyDown(1024);
  EXPECT_EQ(flow.of("pause").size(), 1u);
  // The dialog's return runs everything again.
  dialog->callbacks[0]();
  EXPECT_FALSE(battle->isPaused());
  world.step(10);
  EXPECT_LT(drift().x, before.x);
  EXPECT_GT(drift().y, before.y);
}

TEST_F(Pause, TheControllersBackOpensThePauseAndItsOtherWayOutResumesToo) {
  world.controllerKeyDown(1024);
  ASSERT_EQ(flow.of("pause").size(), 1u);
  flow.of("pause")[0]->callbacks[1]();
  EXPECT_FALSE(battle->isPaused());
}

struct GuardCase {
  const char* name;
  int status;
  bool guideDone, gameOver, complete;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class PauseGuards : public Pause, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(PauseGuards, TheBackKeyDoesNothingAndTheButtonToggles) {
  const GuardCase& c = GetParam();
  CUser::instance()->setUInewbieStatus(c.status);
  if (!c.guideDone) CUser::instance()->m_oneAppearGold = false;
  if (c.gameOver) hero->setCurHP(0);
  if (c.complete) battle->getMainScript()->m_finished = true;
  world.step();
  const bool pausedBefore = battle->isPaused();
  world.pressKey(engine::KeyCode::KEY_BACK);
  EXPECT_TRUE(flow.of("pause").empty());
  EXPECT_EQ(battle->isPaused(), pausedBefore);
  battle->_menu(button.get());
  EXPECT_TRUE(flow.of("pause").empty());
  EXPECT_EQ(button->getTag(), kPausedTag);
  EXPECT_TRUE(battle->isPaused());
  battle->_menu(button.get());
  EXPECT_EQ(button->getTag(), kRunningTag);
  EXPECT_FALSE(battle->isPaused());
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseGuards,
                         ::testing::Values(GuardCase{"DuringTheTutorial", 3, true, false, false},
                                           GuardCase{"BeforeTheGuidedLevelUpEnds", 8, false, false, false},
                                           GuardCase{"AfterTheDragonDied", 8, true, true, false},
                                           GuardCase{"AfterTheVictory", 8, true, false, true}),
                         [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST_F(Pause, ThePauseButtonOpensTheDialogWhenTheGuardsPass) {
  battle->_menu(button.get());
  ASSERT_EQ(flow.of("pause").size(), 1u);
  EXPECT_TRUE(battle->isPaused());
  EXPECT_EQ(button->getTag(), kRunningTag);
}

TEST_F(Pause, APauseDialogThatCannotBeMadeLeavesTheBattleRunning) {
  testing_support::LogCapture log;
  flow.failDialogs = true;
  world.pressKey(engine::KeyCode::KEY_BACK);
  EXPECT_FALSE(battle->isPaused());
  battle->_menu(button.get());
  EXPECT_FALSE(battle->isPaused());
  EXPECT_TRUE(log.contains("pause dialog cannot be made"));
  const engine::Vec2 before = drift();
  world.step(4);
  EXPECT_NE(drift(), before);
}

TEST_F(Pause, AKeyAnEarlierListenerStoppedIsIgnored) {
  auto* first = engine::EventListenerKeyboard::create();
  first->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
  battle->getEventDispatcher()->addEventListenerWithFixedPriority(first, -1);
  world.pressKey(engine::KeyCode::KEY_BACK);
  battle->getEventDispatcher()->removeEventListener(first);
  EXPECT_TRUE(flow.of("pause").empty());
  EXPECT_FALSE(battle->isPaused());
}

TEST_F(Pause, ResumingLeavesAFrozenObjectStill) {
  FightObject* frozen = FightObject::make(FightObject::ENEMY);
  battle->addChild(frozen);
  frozen->runAction(engine::MoveBy::create(10.f, engine::Vec2(0.f, 100.f)));
  battle->pauseTo(false);
  frozen->timeFreeze(100.f);
  battle->resumeTo(false);
  const float y = frozen->getPositionY();
  world.step(10);
  EXPECT_EQ(frozen->getPositionY(), y);
  EXPECT_GT(drifter->getPositionY(), 0.f);
}

TEST_F(Pause, ThePauseAllOperationsReachOnlyTheirKind) {
  FightObject* gold = FightObject::make(FightObject::GOLD);
  battle->addChild(gold);
  gold->runAction(engine::MoveBy::create(10.f, engine::Vec2(0.f, 100.f)));
  battle->pauseAllGold();
  world.step(10);
  EXPECT_EQ(gold->getPositionY(), 0.f);
  EXPECT_GT(drifter->getPositionY(), 0.f);
  battle->resumeAllGold();
  world.step(4);
  EXPECT_GT(gold->getPositionY(), 0.f);
  battle->pauseAllObject();
  const float goldY = gold->getPositionY(), y = drifter->getPositionY();
  world.step(10);
  EXPECT_EQ(gold->getPositionY(), goldY);
  EXPECT_EQ(drifter->getPositionY(), y);
}

}  // namespace
