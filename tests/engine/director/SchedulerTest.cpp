// Updates, timers, pause and time scales of the scheduler.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/NodeOnStage.h"

using namespace engine;

namespace {

// Journals its update into a shared list.
class Updater : public Node {
 public:
  Updater(std::vector<std::string>* journal, std::string name) : m_journal(journal), m_tag(std::move(name)) {}
  void update(float) override { m_journal->push_back(m_tag); }

 private:
  std::vector<std::string>* m_journal;
  std::string m_tag;
};

class Scheduling : public testing_support::NodeOnStage {
 protected:
  // An updater on stage journaling into `journal`, its update scheduled at `priority`.
  Updater* addUpdater(const std::string& name, int priority = 0) {
    auto* u = new Updater(&journal, name);
    u->autorelease();
    scene->addChild(u);
    u->scheduleUpdateWithPriority(priority);
    return u;
  }

  std::vector<std::string> journal;
};

}  // namespace

TEST_F(Scheduling, TimersFireAfterDelayThenEveryIntervalAndRepeatNMeansNPlusOneCalls) {
  struct Case {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> frames;  // frames (from 1) on which the callback fires, within 40 frames
  };
  const std::vector<Case> cases = {
      {"every frame, twice", 0.f, 1, 0.f, {1, 2}},
      {"interval 0.1, three calls", 0.1f, 2, 0.f, {4, 8, 12}},
      {"delay 0.3 then every 0.05, repeat 2", 0.05f, 2, 0.3f, {12, 14, 16}},
      {"once after 0.5", 0.f, 0, 0.5f, {20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<int> fired;
    int frame = 0;
    n->schedule([&](float) { fired.push_back(frame); }, "t", c.interval, c.repeat, c.delay);
    for (frame = 1; frame <= 40; ++frame) world.step();
    EXPECT_EQ(fired, c.frames);
    EXPECT_FALSE(n->isScheduled("t"));
    n->removeFromParent();
  }
}

TEST_F(Scheduling, ForeverTimersAndUnschedule) {
  int calls = 0;
  node->schedule([&](float dt) {
    EXPECT_FLOAT_EQ(dt, 0.05f);
    ++calls;
  }, "tick", 0.05f);
  world.step(20);
  EXPECT_EQ(calls, 10);
  EXPECT_TRUE(node->isScheduled("tick"));
  node->unschedule("tick");
  world.step(20);
  EXPECT_EQ(calls, 10);
}

TEST_F(Scheduling, ScheduleOnceAndUnscheduleFromInsideTheCallback) {
  int once = 0, self = 0;
  node->scheduleOnce([&](float) { ++once; }, 0.1f, "once");
  node->schedule([&](float) {
    ++self;
    node->unschedule("self");
  }, "self");
  world.step(20);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(self, 1);
}

TEST_F(Scheduling, UpdatesRunByPriorityThenOrderAndNewOnesStartNextFrame) {
  addUpdater("b0", 0);
  addUpdater("c5", 5);
  addUpdater("a-3", -3);
  addUpdater("d0", 0);
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a-3", "b0", "d0", "c5"}));

  // An update scheduled from an update joins on the next frame.
  journal.clear();
  Node* late = nullptr;
  node->schedule([&](float) {
    if (!late) late = addUpdater("late", -10);
  }, "spawn");
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a-3", "b0", "d0", "c5"}));
  journal.clear();
  world.step();
  EXPECT_EQ(journal.front(), "late");
}

TEST_F(Scheduling, PauseFreezesUpdateAndTimersUntilResume) {
  std::vector<std::string> journal;
  auto* u = new Updater(&journal, "u");
  u->autorelease();
  scene->addChild(u);
  u->scheduleUpdate();
  int ticks = 0;
  u->schedule([&](float) { ++ticks; }, "tick", 0.05f);
  world.step(4);
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_EQ(ticks, 2);
  u->pause();
  // A timer added while the target is paused and still registered joins the pause.
  int added = 0;
  u->schedule([&](float) { ++added; }, "added");
  world.step(10);
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(added, 0);
  u->resume();
  world.step(2);
  EXPECT_EQ(journal.size(), 6u);
  EXPECT_EQ(ticks, 3);  // the time already counted is kept
  EXPECT_EQ(added, 2);
}

TEST_F(Scheduling, ATargetWithNothingLeftStartsAfreshAfterAPause) {
  int calls = 0;
  node->schedule([](float) {}, "a");
  node->pause();
  node->unscheduleAllCallbacks();
  node->scheduleOnce([&](float) { ++calls; }, 0.05f, "b");
  world.step(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, ANodeRemovedInsideItsOwnCallbackLivesUntilItReturns) {
  struct Mortal : Node {
    int* deaths;
    explicit Mortal(int* d) : deaths(d) {}
    ~Mortal() override { ++*deaths; }
  };
  int deaths = 0;
  auto* m = new Mortal(&deaths);
  m->autorelease();
  scene->addChild(m);
  bool aliveAfterRemoval = false;
  m->schedule([&](float) {
    m->removeFromParentAndCleanup(true);
    aliveAfterRemoval = deaths == 0 && m->getParent() == nullptr && !m->isScheduled("x");
  }, "x");
  world.step();
  EXPECT_TRUE(aliveAfterRemoval);
  EXPECT_EQ(deaths, 1);
}

TEST_F(Scheduling, TheTimeScaleAppliesToEveryDelta) {
  world.director()->getScheduler()->setTimeScale(0.5f);
  float seen = 0.f;
  int calls = 0;
  node->schedule([&](float dt) { seen = dt; }, "dt");
  node->scheduleOnce([&](float) { ++calls; }, 0.1f, "once");
  world.step(4);  // 0.1 s of wall time is 0.05 s of game time
  EXPECT_FLOAT_EQ(seen, 0.0125f);
  EXPECT_EQ(calls, 0);
  world.step(4);
  EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, ASeparateSchedulerKeepsItsNodesAtNormalSpeedInBulletTime) {
  Scheduler* main = world.director()->getScheduler();
  RefPtr<Scheduler> own = Scheduler::create();
  RefPtr<ActionManager> ownActions = ActionManager::create();
  main->scheduleUpdate(own.get(), 0, false);
  own->scheduleUpdate(ownActions.get(), Scheduler::PRIORITY_SYSTEM, false);

  Node* fast = Node::create();
  fast->setScheduler(own.get());
  fast->setActionManager(ownActions.get());
  scene->addChild(fast);
  Node* slow = Node::create();
  scene->addChild(slow);

  main->setTimeScale(0.1f);
  own->setTimeScale(10.f);  // the reciprocal
  fast->runAction(MoveBy::create(1.f, Vec2(100, 0)));
  slow->runAction(MoveBy::create(1.f, Vec2(100, 0)));
  int fastCalls = 0;
  fast->scheduleOnce([&](float) { ++fastCalls; }, 0.5f, "end");
  world.stepSeconds(0.5f);
  EXPECT_NEAR(fast->getPositionX(), 50.f, 1e-2f);
  EXPECT_NEAR(slow->getPositionX(), 5.f, 1e-2f);
  EXPECT_EQ(fastCalls, 1);

  // Back to normal, the own scheduler at 1 follows the main one.
  main->setTimeScale(1.f);
  own->setTimeScale(1.f);
  world.stepSeconds(0.5f);
  EXPECT_NEAR(fast->getPositionX(), 100.f, 1e-2f);
  EXPECT_NEAR(slow->getPositionX(), 55.f, 1e-2f);

  fast->removeFromParent();
  main->unscheduleUpdate(own.get());
}

TEST_F(Scheduling, NullTargetsAreRefusedWithALogLine) {
  testing_support::LogCapture logs;
  Scheduler* s = world.director()->getScheduler();
  s->schedule([](float) {}, nullptr, 0.f, false, "x");
  s->scheduleUpdate(nullptr, 0, false, [](float) {});
  EXPECT_EQ(logs.count("refused"), 2u);
  world.step();
}

TEST_F(Scheduling, AnUpdateThatRemovesLaterNodesStopsTheirUpdatesThisFrame) {
  std::vector<std::string> journal;
  auto* victim = new Updater(&journal, "victim");
  victim->autorelease();
  auto* killer = new Updater(&journal, "killer");
  killer->autorelease();
  scene->addChild(killer);
  scene->addChild(victim);
  killer->scheduleUpdateWithPriority(-1);
  victim->scheduleUpdateWithPriority(1);
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"killer", "victim"}));
  journal.clear();
  // The killer removes the victim (with cleanup) from inside its own update.
  killer->schedule([&](float) { victim->removeFromParent(); }, "kill", 0.f, 0);
  world.step();  // the timer runs after the updates: victim still updated this frame
  EXPECT_EQ(journal, (std::vector<std::string>{"killer", "victim"}));
  journal.clear();
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"killer"}));
}

// Most targets only update; the timer walk passes over them without looking.
// A timer given to such a target, from an update in the same frame or after
// targets registered before it were dropped, still fires as it would have.
TEST_F(Scheduling, ATimerJoinsATargetThatOnlyUpdatedSoFar) {
  struct OnUpdate : Node {
    std::function<void()> fn;
    void update(float) override { fn(); }
  };
  Updater* first = addUpdater("first");
  Updater* second = addUpdater("second");
  Updater* third = addUpdater("third");
  world.step();
  // Scheduled from an update: updates run before timers, so an interval of 0 fires this frame.
  int secondTicks = 0;
  auto* trigger = new OnUpdate();
  trigger->autorelease();
  trigger->fn = [&] {
    if (!second->isScheduled("tick")) second->schedule([&](float) { ++secondTicks; }, "tick");
  };
  scene->addChild(trigger);
  trigger->scheduleUpdate();
  world.step();
  EXPECT_EQ(secondTicks, 1);
  // The targets before the third one go; it gets its first timer afterwards.
  trigger->unscheduleUpdate();
  first->removeFromParent();
  second->removeFromParent();
  world.step();
  int thirdTicks = 0;
  third->schedule([&](float) { ++thirdTicks; }, "tick");
  world.step(3);
  EXPECT_EQ(thirdTicks, 3);
  EXPECT_EQ(secondTicks, 1);  // its timer ended with its removal
}

namespace {

// Journals its update, then does what the test asks; counts its destruction.
class Actor : public Updater {
 public:
  Actor(std::vector<std::string>* journal, std::string name, int* deaths = nullptr)
      : Updater(journal, std::move(name)), m_deaths(deaths) {}
  ~Actor() override {
    if (m_deaths) ++*m_deaths;
  }
  void update(float dt) override {
    Updater::update(dt);
    if (then) then();
  }
  std::function<void()> then;

 private:
  int* m_deaths;
};

}  // namespace

// An update that unschedules, pauses or destroys a later target: that target
// is not updated this frame, and a destroyed one lives until the walk is over.
TEST_F(Scheduling, TargetsStoppedDuringTheWalkAreNotUpdatedThisFrame) {
  enum class Stop { Unschedule, Pause, Destroy };
  struct Case {
    const char* name;
    Stop stop;
  };
  const std::vector<Case> cases = {
      {"unscheduled", Stop::Unschedule},
      {"paused", Stop::Pause},
      {"removed with cleanup", Stop::Destroy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    int deaths = 0;
    auto* killer = new Actor(&journal, "killer");
    killer->autorelease();
    auto* victim = new Actor(&journal, "victim", &deaths);
    victim->autorelease();
    scene->addChild(killer);
    scene->addChild(victim);
    killer->scheduleUpdateWithPriority(-1);
    victim->scheduleUpdateWithPriority(1);
    bool aliveInWalk = false;
    killer->then = [&] {
      if (c.stop == Stop::Unschedule) victim->unscheduleUpdate();
      if (c.stop == Stop::Pause) victim->pause();
      if (c.stop == Stop::Destroy) victim->removeFromParent();
      aliveInWalk = deaths == 0;
      killer->then = nullptr;
    };
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"killer"}));
    EXPECT_TRUE(aliveInWalk);
    EXPECT_EQ(deaths, c.stop == Stop::Destroy ? 1 : 0);
    journal.clear();
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"killer"}));  // and stays so
    if (c.stop != Stop::Destroy) victim->removeFromParent();
    killer->removeFromParent();
  }
}

// A callback update that unschedules itself and schedules another in its
// place: the running one finishes its call, the new one runs from the next
// frame at its own priority.
TEST_F(Scheduling, AnUpdateReplacedFromItsOwnCallbackFinishesAndTheNewOneRunsNextFrame) {
  addUpdater("a", 0);
  addUpdater("b", 5);
  Scheduler* s = world.director()->getScheduler();
  std::string first = "first";  // copied into the callback, read after it is unscheduled
  s->scheduleUpdate(node, -5, false, [&, first](float) {
    s->unscheduleUpdate(node);
    s->scheduleUpdate(node, 10, false, [&](float) { journal.push_back("second"); });
    journal.push_back(first);
  });
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "a", "b"}));
  journal.clear();
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "second"}));
  s->unscheduleUpdate(node);
}

// After updates were scheduled before others and many were unscheduled,
// pausing, resuming and unscheduling a target still act on its own update.
TEST_F(Scheduling, EachTargetKeepsItsOwnUpdateAfterOthersComeAndGo) {
  std::vector<Updater*> late;
  for (int i = 0; i < 20; ++i) late.push_back(addUpdater("late" + std::to_string(i), 1));
  for (int i = 0; i < 4; ++i) addUpdater("early" + std::to_string(i), 0);  // go before the twenty
  for (int i = 0; i < 7; ++i) late[i]->unscheduleUpdate();
  world.step();
  late[7]->pause();
  late[8]->unscheduleUpdate();
  auto expected = [](bool withSeven) {
    std::vector<std::string> names = {"early0", "early1", "early2", "early3"};
    if (withSeven) names.push_back("late7");
    for (int i = 9; i < 20; ++i) names.push_back("late" + std::to_string(i));
    return names;
  };
  journal.clear();
  world.step();
  EXPECT_EQ(journal, expected(false));
  late[7]->resume();
  journal.clear();
  world.step();
  EXPECT_EQ(journal, expected(true));
  EXPECT_FALSE(world.director()->getScheduler()->isUpdateScheduled(late[8]));
}

// An update scheduled during the walk joins on the next frame with what was
// done to its target meanwhile: paused, unscheduled, or scheduled again.
TEST_F(Scheduling, AnUpdateScheduledDuringTheWalkJoinsWithWhatHappenedToItSince) {
  enum class Then { Nothing, Pause, Unschedule, ScheduleAgain };
  struct Case {
    const char* name;
    Then then;
    size_t callsOverTwoFrames;
  };
  const std::vector<Case> cases = {
      {"joins next frame", Then::Nothing, 1},
      {"paused", Then::Pause, 0},
      {"unscheduled", Then::Unschedule, 0},
      {"unscheduled and scheduled again", Then::ScheduleAgain, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    auto* joiner = new Updater(&journal, "joiner");
    joiner->autorelease();
    scene->addChild(joiner);
    auto* spawner = new Actor(&journal, "spawner");
    spawner->autorelease();
    scene->addChild(spawner);
    spawner->scheduleUpdate();
    spawner->then = [&] {
      if (c.then == Then::ScheduleAgain) {
        world.director()->getScheduler()->scheduleUpdate(joiner, 0, false,
                                                         [&](float) { journal.push_back("replaced"); });
        joiner->unscheduleUpdate();
      }
      joiner->scheduleUpdate();
      if (c.then == Then::Pause) joiner->pause();
      if (c.then == Then::Unschedule) joiner->unscheduleUpdate();
      spawner->then = nullptr;
    };
    world.step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "joiner"), static_cast<long>(c.callsOverTwoFrames));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "replaced"), 0);
    if (c.then == Then::Pause) {
      joiner->resume();
      world.step();
      EXPECT_EQ(journal.back(), "joiner");
    }
    joiner->removeFromParent();
    spawner->removeFromParent();
  }
}

// After many targets' timers ended, the timers left still fire in the order
// their targets registered, and pausing, unscheduling or a first timer given
// to a target that only updated act on that target alone.
TEST_F(Scheduling, EachTargetKeepsItsOwnTimersAfterOthersEnd) {
  std::vector<Node*> nodes;
  for (int i = 0; i < 20; ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([this, i](float) { journal.push_back("t" + std::to_string(i)); }, "tick");
    nodes.push_back(n);
  }
  Updater* updater = addUpdater("u");
  for (int i = 0; i < 7; ++i) nodes[i]->unschedule("tick");
  world.step();
  nodes[7]->pause();
  nodes[8]->unscheduleAllCallbacks();
  updater->schedule([this](float) { journal.push_back("late"); }, "tick");
  auto expected = [](bool withSeven) {
    std::vector<std::string> names = {"u"};
    if (withSeven) names.push_back("t7");
    for (int i = 9; i < 20; ++i) names.push_back("t" + std::to_string(i));
    names.push_back("late");
    return names;
  };
  journal.clear();
  world.step();
  EXPECT_EQ(journal, expected(false));
  nodes[7]->resume();
  journal.clear();
  world.step();
  EXPECT_EQ(journal, expected(true));
  EXPECT_FALSE(nodes[8]->isScheduled("tick"));
  EXPECT_EQ(world.director()->getScheduler()->timerCount(), 13u);
}

// The timer walk passes over runs of targets that only update, eight at a
// time: timers at the ends and inside such runs fire in registration order,
// and targets given their first timer during the walk (the walk's flags grow
// and move) wait for the next frame.
TEST_F(Scheduling, TimersAmongManyTargetsThatOnlyUpdateFireInOrder) {
  std::vector<Updater*> updaters;
  for (int i = 0; i < 41; ++i) updaters.push_back(addUpdater("u" + std::to_string(i)));
  const std::vector<int> timed = {0, 9, 18, 19, 30, 40};  // runs of 8, 8, 0, 10 and 9 between
  for (int i : timed)
    updaters[i]->schedule([this, i](float) { journal.push_back("t" + std::to_string(i)); }, "tick");
  std::vector<Node*> late;
  for (int i = 0; i < 50; ++i) {
    late.push_back(Node::create());
    scene->addChild(late.back());
  }
  updaters[18]->schedule(
      [&](float) {
        for (size_t i = 0; i < late.size(); ++i)
          if (!late[i]->isScheduled("tick"))
            late[i]->schedule([this, i](float) { journal.push_back("late" + std::to_string(i)); }, "tick");
      },
      "give");
  auto frame = [&](bool withLate) {
    std::vector<std::string> names;
    for (int i = 0; i < 41; ++i) names.push_back("u" + std::to_string(i));
    for (int i : timed) names.push_back("t" + std::to_string(i));
    if (withLate)
      for (size_t i = 0; i < late.size(); ++i) names.push_back("late" + std::to_string(i));
    return names;
  };
  world.step();
  EXPECT_EQ(journal, frame(false));
  journal.clear();
  world.step();
  EXPECT_EQ(journal, frame(true));
}
