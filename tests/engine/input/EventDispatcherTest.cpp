// Listener order, touch claiming and swallowing, keyboard and controller events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

using namespace engine;

namespace {

// Feeds key, touch and controller input into a headless world and checks which listeners the
// dispatcher calls, in what order, and where an event stops. Every test starts with a running
// empty scene. Most tests build listeners that append a name to the shared journal, register them
// by fixed priority or on a node, inject input and compare the journal with the exact expected
// sequence. Injected input is dispatched before the injecting call returns, so results are read at
// once. A frame is stepped only where the pool has to let go of a node.
class Dispatching : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene runs before the test body starts, so a node added to it is on stage at once and
    // its listeners are active.
    scene = Scene::create();
    world.run(scene);
  }
  EventDispatcher* dispatcher() { return world.director()->getEventDispatcher(); }

  // A keyboard listener that journals its name (and may stop the event).
  EventListenerKeyboard* keyListener(const std::string& name, bool stop = false) {
    auto* l = EventListenerKeyboard::create();
    // The name and the stop flag are captured by value because the listener is called long after
    // this helper has returned.
    l->onKeyPressed = [this, name, stop](KeyCode, Event* e) {
      journal.push_back(name);
      // Stopping comes after journaling, so the listener that stops an event still shows up in the
      // journal.
      if (stop) e->stopPropagation();
    };
    return l;
  }
  // A touch listener that claims when `claims` says so.
  EventListenerTouchOneByOne* touchListener(const std::string& name, bool claims, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, name, claims](Touch*, Event*) {
      journal.push_back(name + " began");
      // The result is the claim: a listener that returns false here hears nothing more of this
      // touch.
      return claims;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + " moved"); };
    l->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + " ended"); };
    l->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + " cancelled"); };
    return l;
  }

  std::vector<std::string> journal;
  // Declared after the journal and so destroyed before it: the listeners' callbacks write to the
  // journal through the fixture, which must outlive whatever the world still holds.
  testing_support::HeadlessWorld world;
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(Dispatching, FixedNegativeThenSceneGraphFrontMostFirstThenFixedPositive) {
  Node* back = Node::create();
  Node* front = Node::create();
  Node* frontChild = Node::create();
  Node* behindParent = Node::create();
  scene->addChild(back, 0);
  scene->addChild(front, 5);
  front->addChild(frontChild, 1);
  front->addChild(behindParent, -1);
  // Registrations are shuffled against the expected order, so a dispatcher that merely kept
  // registration order would fail.
  dispatcher()->addEventListenerWithFixedPriority(keyListener("+1"), 1);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("back"), back);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("-1"), -1);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("front"), front);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("frontChild"), frontChild);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("behindParent"), behindParent);
  dispatcher()->addEventListenerWithFixedPriority(keyListener("-10000"), -10000);
  world.keyDown(KeyCode::KEY_KP_ENTER);
  // Negative priorities run first, lowest value leading. Scene graph listeners follow from front
  // to back: the subtree at z 5 goes before the node at z 0, and within it the child at 1 precedes
  // its parent, which precedes the child at -1. Positive priorities come last.
  EXPECT_EQ(journal, (std::vector<std::string>{"-10000", "-1", "frontChild", "front", "behindParent", "back", "+1"}));
}

TEST_F(Dispatching, AStoppedEventGoesNoFurtherAndLaterHandlersCanAsk) {
  // Starts as true and is written only by the second handler. Still true after the first key means
  // that handler never ran; false after the second key means it ran and saw an event that was not
  // stopped.
  bool sawStopped = true;
  dispatcher()->addEventListenerWithFixedPriority(keyListener("first", true), -2);
  auto* second = EventListenerKeyboard::create();
  second->onKeyPressed = [&](KeyCode, Event* e) { sawStopped = e->isStopped(); };
  dispatcher()->addEventListenerWithFixedPriority(second, -1);
  world.keyDown(KeyCode::KEY_BACK);
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(sawStopped);  // never called
  // Without the stop the second listener sees a running event.
  dispatcher()->removeAllEventListeners();
  dispatcher()->addEventListenerWithFixedPriority(keyListener("first"), -2);
  // The same listener object is registered again, so removal must leave it fit for reuse.
  dispatcher()->addEventListenerWithFixedPriority(second, -1);
  world.keyDown(KeyCode::KEY_BACK);
  EXPECT_FALSE(sawStopped);
}

TEST_F(Dispatching, KeyCodesHaveTheValuesTheHostDelivers) {
  // The numbers are pinned because the host delivers plain integers: renumbering an enumerator
  // would compile and yet turn one key into another.
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_LEFT_ARROW), 26);
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_RIGHT_ARROW), 27);
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_UP_ARROW), 28);
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_DOWN_ARROW), 29);
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_KP_ENTER), 35);
  EXPECT_EQ(ControllerKey::BUTTON_DPAD_UP, 1010);
  EXPECT_EQ(ControllerKey::BUTTON_DPAD_DOWN, 1011);
  EXPECT_EQ(ControllerKey::BUTTON_DPAD_LEFT, 1012);
  EXPECT_EQ(ControllerKey::BUTTON_DPAD_RIGHT, 1013);
  EXPECT_EQ(ControllerKey::BUTTON_CONFIRM, 1023);
  EXPECT_EQ(ControllerKey::BUTTON_BACK, 1024);
  EXPECT_EQ(ControllerKey::JOYSTICK_LEFT_X, 1000);
  EXPECT_EQ(ControllerKey::JOYSTICK_LEFT_Y, 1001);
  EXPECT_EQ(ControllerKey::JOYSTICK_RIGHT_X, 1002);
  EXPECT_EQ(ControllerKey::JOYSTICK_RIGHT_Y, 1003);
  // Pressed and released reach the two handlers with the code.
  std::vector<int> pressed, released;
  auto* l = EventListenerKeyboard::create();
  l->onKeyPressed = [&](KeyCode k, Event*) { pressed.push_back(static_cast<int>(k)); };
  l->onKeyReleased = [&](KeyCode k, Event*) { released.push_back(static_cast<int>(k)); };
  dispatcher()->addEventListenerWithFixedPriority(l, -1);
  world.pressKey(KeyCode::KEY_LEFT_ARROW);
  // 99 matches none of the codes checked above and still arrives unchanged. This is a press
  // without a release, so pressed ends as 26, 99 while released holds only 26.
  world.keyDown(static_cast<KeyCode>(99));
  EXPECT_EQ(pressed, (std::vector<int>{26, 99}));
  EXPECT_EQ(released, (std::vector<int>{26}));
}

TEST_F(Dispatching, BeganClaimsTheTouchAndTheRestGoesToClaimersOnly) {
  dispatcher()->addEventListenerWithFixedPriority(touchListener("a", false, false), -2);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("b", true, false), -1);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("c", true, false), 1);
  // Nobody swallows, so all three are offered the touch in priority order. "a" declines and drops
  // out; "b" and "c" both claim it and share the move and the end.
  world.touchBegan(0, {10, 10});
  world.touchMoved(0, {20, 10});
  world.touchEnded(0, {20, 10});
  EXPECT_EQ(journal, (std::vector<std::string>{"a began", "b began", "c began", "b moved", "c moved", "b ended", "c ended"}));
  // Moves of a finished touch go nowhere.
  journal.clear();
  world.touchMoved(0, {30, 10});
  EXPECT_TRUE(journal.empty());
}

TEST_F(Dispatching, ASwallowingClaimerHidesTheTouchFromLaterListeners) {
  dispatcher()->addEventListenerWithFixedPriority(touchListener("front", true, true), -10000);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("map", true, false), 1);
  world.touchBegan(0, {1, 1});
  // "map" was never offered the touch, so it is no claimer and gets no cancel either. A listener
  // sees an end only for a touch whose beginning it saw.
  world.touchCancelled(0, {1, 1});
  EXPECT_EQ(journal, (std::vector<std::string>{"front began", "front cancelled"}));
}

TEST_F(Dispatching, SwallowingIsReadAfterBeganSoAHandlerMayDecidePerTouch) {
  // Swallows only touches on the left half, deciding inside its began handler.
  auto* buttons = EventListenerTouchOneByOne::create();
  buttons->onTouchBegan = [&](Touch* t, Event*) {
    // The flag changes while the handler is running, so the dispatcher has to read it after the
    // handler returns. A value read beforehand would be the one left by the previous touch.
    buttons->setSwallowTouches(t->getLocation().x < 400);
    journal.push_back("buttons");
    return true;
  };
  dispatcher()->addEventListenerWithFixedPriority(buttons, -200);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("map", true, false), 1);
  // x 100 is below 400, so the touch is swallowed and "map" stays silent; x 600 below lets it
  // through. The handler claims both, so only the flag makes the difference.
  world.tap({100, 100}, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"buttons"}));
  journal.clear();
  world.tap({600, 100}, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"buttons", "map began", "map ended"}));
}

TEST_F(Dispatching, EveryClaimerOfATouchSeesItsEndWhateverSwallowingLaterSays) {
  // The same left-half buttons; a second finger on the left turns swallowing
  // on while the first, claimed by both, is still down on the right.
  auto* buttons = EventListenerTouchOneByOne::create();
  buttons->onTouchBegan = [&](Touch* t, Event*) {
    buttons->setSwallowTouches(t->getLocation().x < 400);
    return true;
  };
  buttons->onTouchEnded = [&](Touch*, Event*) { journal.push_back("buttons ended"); };
  dispatcher()->addEventListenerWithFixedPriority(buttons, -200);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("map", true, false), 1);
  world.touchBegan(0, {600, 100});
  // The flag belongs to the listener, not to the touch: this finger turns it on while touch 0,
  // which began at x 600 with the flag off, is still held by both claimers.
  world.touchBegan(1, {100, 100});
  world.touchMoved(0, {610, 100});
  world.touchEnded(0, {610, 100});
  world.touchEnded(1, {100, 100});
  // Touch 0 still reaches "map" after the flag changed, because its claimers were settled when it
  // began. Touch 1 was swallowed, so its end goes to the buttons alone. They set no moved handler,
  // hence the single "moved" entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"map began", "map moved", "buttons ended", "map ended", "buttons ended"}));
}

TEST_F(Dispatching, TouchesCarryTheirLocations) {
  Vec2 start, previous, now;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchMoved = [&](Touch* t, Event*) {
    start = t->getStartLocation();
    previous = t->getPreviousLocation();
    now = t->getLocation();
  };
  dispatcher()->addEventListenerWithFixedPriority(l, -1);
  world.touchBegan(3, {10, 20});
  world.touchMoved(3, {15, 25});
  // A second move is needed to tell the two older locations apart: after one move, the previous
  // location would equal the start, (10, 20).
  world.touchMoved(3, {30, 40});
  EXPECT_EQ(start, Vec2(10, 20));
  EXPECT_EQ(previous, Vec2(15, 25));
  EXPECT_EQ(now, Vec2(30, 40));
  world.touchEnded(3, {30, 40});
  EXPECT_EQ(world.director()->getTouchInput().activeCount(), 0u);
}

TEST_F(Dispatching, SceneGraphListenersArePausedWithTheirNode) {
  Node* node = Node::create();
  Node* offstage = Node::create();
  // Holds the node while it is off stage, so that leaving the scene and being destroyed are two
  // separate steps below.
  RefPtr<Node> keep(offstage);
  scene->addChild(node);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("node"), node);
  dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("offstage"), offstage);
  world.keyDown(KeyCode::KEY_UP_ARROW);
  EXPECT_EQ(journal, (std::vector<std::string>{"node"}));
  node->pause();
  world.keyDown(KeyCode::KEY_UP_ARROW);
  EXPECT_EQ(journal.size(), 1u);
  node->resume();
  scene->addChild(offstage);  // entering resumes its listener
  world.keyDown(KeyCode::KEY_UP_ARROW);
  // One entry from the first key plus one from each of the two nodes now.
  EXPECT_EQ(journal.size(), 3u);
  // Leaving the stage pauses them again; destroying the node removes them.
  size_t before = dispatcher()->listenerCount();
  // Three references must go before the node dies: the scene's here, then the test's own, then the
  // pool's at the step. Only then does its listener leave the count.
  offstage->removeFromParent();
  keep.reset();
  world.step();  // the pool's reference goes too
  EXPECT_EQ(dispatcher()->listenerCount(), before - 1);
}

TEST_F(Dispatching, ListenersAddedOrRemovedDuringDispatchAreSafe) {
  EventListenerKeyboard* later = keyListener("later");
  // Keeps the listener object valid after the handler below removes it from the dispatcher.
  RefPtr<EventListenerKeyboard> keepLater(later);
  auto* first = EventListenerKeyboard::create();
  first->onKeyPressed = [&](KeyCode, Event*) {
    journal.push_back("first");
    dispatcher()->removeEventListener(later);
    // Priority -5 lies after the running listener at -10, so joining at once would put "added"
    // into this same event's journal.
    dispatcher()->addEventListenerWithFixedPriority(keyListener("added"), -5);
  };
  dispatcher()->addEventListenerWithFixedPriority(first, -10);
  dispatcher()->addEventListenerWithFixedPriority(later, 1);
  world.keyDown(KeyCode::KEY_UP_ARROW);
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));  // removed one skipped, added one waits
  journal.clear();
  // Otherwise the second key would run this handler again and register yet another "added".
  dispatcher()->removeEventListener(first);
  world.keyDown(KeyCode::KEY_UP_ARROW);
  EXPECT_EQ(journal, (std::vector<std::string>{"added"}));
}

TEST_F(Dispatching, ANodeRemovedInItsOwnHandlerLivesUntilTheHandlerReturns) {
  struct Mortal : Node {
    int* deaths;
    explicit Mortal(int* d) : deaths(d) {}
    ~Mortal() override { ++*deaths; }
  };
  int deaths = 0;
  auto* m = new Mortal(&deaths);
  m->autorelease();
  scene->addChild(m);
  // Without this step the pool's reference would keep the node alive and hide a dispatcher that
  // fails to hold it during the handler.
  world.step();  // the pool lets go; the scene alone holds it
  bool alive = false;
  auto* l = EventListenerKeyboard::create();
  l->onKeyPressed = [&](KeyCode, Event*) {
    m->removeFromParent();
    // The death count is tested first, so the node is not touched if it has already been
    // destroyed.
    alive = deaths == 0 && m->getParent() == nullptr;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, m);
  world.keyDown(KeyCode::KEY_BACK);
  EXPECT_TRUE(alive);
  // No frame is stepped in between: the node is gone as soon as the dispatch ends, not at a later
  // pool drain.
  EXPECT_EQ(deaths, 1);
}

TEST_F(Dispatching, ControllerEventsWithKeyStatus) {
  std::vector<std::string> seen;
  auto* l = EventListenerController::create();
  l->onConnected = [&](Controller* c, Event*) { seen.push_back("connected " + c->getDeviceName()); };
  l->onKeyDown = [&](Controller*, int key, Event*) { seen.push_back("down " + std::to_string(key)); };
  l->onKeyUp = [&](Controller*, int key, Event*) { seen.push_back("up " + std::to_string(key)); };
  l->onKeyRepeat = [&](Controller*, int key, Event*) { seen.push_back("repeat " + std::to_string(key)); };
  l->onAxisEvent = [&](Controller* c, int key, Event*) {
    // The status is read inside the handler, so it must be updated before the event goes out. The
    // value prints as -0.500000 and is cut to its first four characters, -0.5.
    seen.push_back("axis " + std::to_string(key) + " " + std::to_string(c->getKeyStatus(key).value).substr(0, 4));
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
  world.controllerKeyDown(ControllerKey::BUTTON_CONFIRM);
  world.controllerKeyRepeat(ControllerKey::BUTTON_DPAD_UP);
  world.controllerKeyUp(ControllerKey::BUTTON_CONFIRM);
  world.controllerAxis(ControllerKey::JOYSTICK_LEFT_X, -0.5f);
  // The test never connects a controller itself; the connection is announced ahead of the first
  // key.
  EXPECT_EQ(seen, (std::vector<std::string>{"connected headless controller", "down 1023", "repeat 1010", "up 1023",
                                            "axis 1000 -0.5"}));
  EXPECT_TRUE(world.controller().getKeyStatus(ControllerKey::JOYSTICK_LEFT_X).isAnalog);
  EXPECT_FALSE(world.controller().getKeyStatus(ControllerKey::BUTTON_CONFIRM).isPressed);
}

TEST_F(Dispatching, BadRegistrationsAreRefusedWithALogLine) {
  testing_support::LogCapture logs;
  auto* l = EventListenerKeyboard::create();
  dispatcher()->addEventListenerWithSceneGraphPriority(l, nullptr);
  dispatcher()->addEventListenerWithFixedPriority(nullptr, 1);
  // Zero is refused as a fixed priority: the place between negative and positive belongs to the
  // scene graph listeners.
  dispatcher()->addEventListenerWithFixedPriority(l, 0);
  dispatcher()->addEventListenerWithFixedPriority(l, 3);
  dispatcher()->addEventListenerWithFixedPriority(l, 4);  // already registered
  // Only the registration at 3 counts. The earlier refusals did not mark the listener as
  // registered, and each of the four bad calls logs one line.
  EXPECT_EQ(dispatcher()->listenerCount(), 1u);
  EXPECT_EQ(logs.lines().size(), 4u);
}

TEST_F(Dispatching, NothingIsDispatchedWhileDisabled) {
  dispatcher()->addEventListenerWithFixedPriority(keyListener("k"), -1);
  dispatcher()->setEnabled(false);
  world.keyDown(KeyCode::KEY_BACK);
  dispatcher()->setEnabled(true);
  world.keyDown(KeyCode::KEY_BACK);
  // One entry for two keys: the key sent while disabled is dropped, not queued until the
  // dispatcher is enabled again.
  EXPECT_EQ(journal, (std::vector<std::string>{"k"}));
}
