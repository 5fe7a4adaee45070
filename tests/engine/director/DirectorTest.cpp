// Scene changes, fade transitions, the frame step and the view geometry.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/HeadlessRunner.h"
#include "engine/director/Scheduler.h"
#include "engine/director/Transition.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

using namespace engine;

namespace {

// A scene that journals its hooks and its drawing, and may run a hook of the test on enter.
class JournalScene : public Scene {
 public:
  // The scene is left to the autorelease pool, which is drained at the end of a frame. A test that
  // needs one beyond that, or before it is shown, holds it in a RefPtr.
  static JournalScene* create(std::vector<std::string>* journal, const std::string& name) {
    auto* s = new JournalScene(journal, name);
    s->init();
    s->autorelease();
    return s;
  }
  std::function<void()> onEnterHook;

  void onEnter() override {
    Scene::onEnter();
    m_journal->push_back("enter " + m_name);
    // Runs after the line is journalled, so whatever the hook sets off appears later in the
    // journal.
    if (onEnterHook) onEnterHook();
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    m_journal->push_back("ready " + m_name);
  }
  void onExit() override {
    Scene::onExit();
    m_journal->push_back("exit " + m_name);
  }
  void draw(Renderer*, const Mat4&, uint32_t) override { m_journal->push_back("draw " + m_name); }

 private:
  JournalScene(std::vector<std::string>* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
  std::vector<std::string>* m_journal;
  std::string m_name;
};

// The fade's colour layer draws for real, so the walk needs a real renderer.
Renderer* fakeRenderer() {
  // Built on first use and kept until the process ends, so the pointer given to the director
  // outlives each test's world.
  static HeadlessRenderer renderer;
  return &renderer;
}

class DirectorFixture : public ::testing::Test {
 protected:
  void SetUp() override { world.director()->setRenderer(fakeRenderer()); }
  std::vector<std::string> journal;  // outlives the world, whose reset still exits scenes
  testing_support::HeadlessWorld world;
};

}  // namespace

TEST_F(DirectorFixture, ASceneReplacedInItsEnterHookIsNeverDrawn) {
  auto* logo = JournalScene::create(&journal, "logo");
  auto* title = JournalScene::create(&journal, "title");
  // The request is made while the director is still bringing logo in.
  logo->onEnterHook = [&] { world.director()->replaceScene(title); };
  world.director()->runWithScene(logo);
  EXPECT_TRUE(journal.empty());  // nothing happens before the first frame
  world.step();
  // Logo gets neither "ready" nor "draw": it is swapped out within the same frame, and title is
  // the scene that frame draws.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter logo", "exit logo", "enter title", "ready title", "draw title"}));
  EXPECT_EQ(world.director()->getRunningScene(), title);
}

TEST_F(DirectorFixture, ReplacementAskedForDuringAFrameWaitsForItsEnd) {
  auto* a = JournalScene::create(&journal, "a");
  RefPtr<JournalScene> b = JournalScene::create(&journal, "b");  // waits past the first frame
  world.run(a);
  journal.clear();
  Scene* seenInCallback = nullptr;
  // With no delay, the callback fires in the next step, from inside the frame.
  a->scheduleOnce([&](float) {
    world.director()->replaceScene(b.get());
    seenInCallback = world.director()->getRunningScene();
  }, 0.f, "go");
  world.step();
  EXPECT_EQ(seenInCallback, a);
  // The swap comes after the timers and before the drawing, so the frame that asked for it already
  // draws b and no longer a.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "enter b", "ready b", "draw b"}));
  EXPECT_EQ(world.director()->getSceneCount(), 1u);
}

TEST_F(DirectorFixture, TheLastOfSeveralReplacementsInOneFrameWins) {
  auto* a = JournalScene::create(&journal, "a");
  world.run(a);
  journal.clear();
  world.director()->replaceScene(JournalScene::create(&journal, "b"));
  world.director()->replaceScene(JournalScene::create(&journal, "c"));
  world.step();
  // There is no line for b: a request overtaken in the same frame is dropped before its scene
  // enters.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "enter c", "ready c", "draw c"}));
}

TEST_F(DirectorFixture, FadeTransitionSwapsScenesAfterItsDurationAndBlocksInput) {
  // Held because a is asked whether it is running after the director has let it go.
  RefPtr<JournalScene> a = JournalScene::create(&journal, "a");
  RefPtr<JournalScene> b = JournalScene::create(&journal, "b");  // waits past the first frame
  world.run(a.get());
  journal.clear();
  world.director()->replaceScene(TransitionFade::create(0.3f, b.get()));
  world.step();
  // Scene a has not exited and b is not yet "ready"; both are entered while the fade runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter b", "draw a"}));  // b entered, hidden
  EXPECT_FALSE(world.director()->getEventDispatcher()->isEnabled());
  // Half of the 0.3 seconds. The journal is then cleared and one more frame stepped, so that frame
  // lies in the second half.
  world.stepSeconds(0.15f);
  journal.clear();
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"draw b"}));  // second half shows b
  // Together with the frames already stepped, this passes the full 0.3 seconds and ends the
  // transition.
  world.stepSeconds(0.15f);
  EXPECT_EQ(world.director()->getRunningScene(), b.get());
  EXPECT_TRUE(world.director()->getEventDispatcher()->isEnabled());
  EXPECT_FALSE(a->isRunning());
  EXPECT_TRUE(b->isRunning());
  std::vector<std::string> hooks;
  // Drops the draw lines, whose number depends on the frame count, by testing for the prefix at
  // position 0. What is left is the order of the handover: a exits before b is told it is ready.
  for (const std::string& line : journal)
    if (line.rfind("draw", 0) != 0) hooks.push_back(line);
  EXPECT_EQ(hooks, (std::vector<std::string>{"exit a", "ready b"}));
}

TEST_F(DirectorFixture, ProgressTransitionUncoversTheNewSceneFromTheMiddleOverItsDuration) {
  RefPtr<JournalScene> a = JournalScene::create(&journal, "a");
  RefPtr<JournalScene> b = JournalScene::create(&journal, "b");
  world.run(a.get());
  journal.clear();
  // A plain pointer is enough here: the director holds the transition while it runs, and t and its
  // progress timer are not used after the step that ends it.
  auto* t = TransitionProgressInOut::create(1.f, b.get());
  ASSERT_NE(t, nullptr);
  world.director()->replaceScene(t);
  world.step();
  // b is drawn into the picture the progress shows, then a beneath it.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter b", "draw b", "draw a"}));
  ProgressTimer* shown = t->getProgress();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getType(), ProgressTimer::Type::BAR);
  EXPECT_EQ(shown->getMidpoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(shown->getBarChangeRate(), Vec2(1.f, 1.f));
  // The picture fills the window, so at full progress nothing of the old scene shows round it.
  EXPECT_EQ(shown->getContentSize(), world.director()->getWinSize());
  EXPECT_FALSE(world.director()->getEventDispatcher()->isEnabled());
  float last = shown->getPercentage();
  // Four steps of 0.2 seconds make 0.8 of the one-second duration, so about 80 percent. The
  // tolerance of 5 percent leaves room for a frame or two.
  for (int i = 0; i < 4; ++i) {
    world.stepSeconds(0.2f);
    EXPECT_GT(shown->getPercentage(), last) << "after " << (i + 1) * 0.2f << " s";
    last = shown->getPercentage();
  }
  EXPECT_NEAR(last, 80.f, 5.f);
  EXPECT_EQ(world.director()->getRunningScene(), t);
  // Brings the total past one second, which replaces the transition with b itself.
  world.stepSeconds(0.25f);
  EXPECT_EQ(world.director()->getRunningScene(), b.get());
  EXPECT_TRUE(b->isVisible());
  EXPECT_FALSE(a->isRunning());
  EXPECT_TRUE(world.director()->getEventDispatcher()->isEnabled());
}

TEST_F(DirectorFixture, ProgressTransitionWithoutAPictureKeepsTheOldSceneThenCuts) {
  RefPtr<JournalScene> a = JournalScene::create(&journal, "a");
  RefPtr<JournalScene> b = JournalScene::create(&journal, "b");
  world.run(a.get());
  // Taken away after a has started, so the lack of a renderer affects the transition alone.
  world.director()->setRenderer(nullptr);  // no render texture can be made
  testing_support::LogCapture log;
  auto* t = TransitionProgressInOut::create(0.5f, b.get());
  world.director()->replaceScene(t);
  world.step();
  EXPECT_EQ(t->getProgress(), nullptr);
  EXPECT_EQ(log.count("progress transition: no picture of the incoming scene; it comes at the end"), 1u);
  world.stepSeconds(0.3f);
  // 0.3 of 0.5 seconds have gone: the transition still runs, and b stays hidden because there is
  // no picture to uncover it with.
  EXPECT_EQ(world.director()->getRunningScene(), t);
  EXPECT_FALSE(b->isVisible());
  world.stepSeconds(0.3f);
  EXPECT_EQ(world.director()->getRunningScene(), b.get());
  // The transition hid b, so it has to make it visible again when it ends.
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(TransitionProgressInOut::create(0.5f, nullptr), nullptr);
}

TEST_F(DirectorFixture, ATransitionReplacedBeforeItEndsTakesBothScenesOff) {
  auto* a = JournalScene::create(&journal, "a");
  RefPtr<JournalScene> b = JournalScene::create(&journal, "b");
  RefPtr<JournalScene> c = JournalScene::create(&journal, "c");
  world.run(a);
  world.director()->replaceScene(TransitionFade::create(1.f, b.get()));
  // Five frames are well within the one-second fade, so both scenes are entered when the
  // replacement comes.
  world.step(5);
  journal.clear();
  world.director()->replaceScene(c.get());
  world.step();
  // The outgoing scene exits first, then the incoming one, which never became "ready". Leaving out
  // either exit would keep that scene running with nothing to show it.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit b", "enter c", "ready c", "draw c"}));
  EXPECT_FALSE(b->isRunning());
  EXPECT_TRUE(world.director()->getEventDispatcher()->isEnabled());
  // As long as the whole fade, so a finishing callback left behind would fire in this time and put
  // b in place of c.
  world.stepSeconds(1.f);  // the dropped transition's fade must not call back
  EXPECT_EQ(world.director()->getRunningScene(), c.get());
}

TEST_F(DirectorFixture, PoppingTheLastSceneEndsTheRun) {
  auto* a = JournalScene::create(&journal, "a");
  world.run(a);
  journal.clear();
  world.director()->popScene();
  // No step has been made: with no scene below to return to, the pop takes effect at once instead
  // of waiting for a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit a"}));
  EXPECT_EQ(world.director()->getRunningScene(), nullptr);
  // A frame with no running scene must still go through.
  world.step();
}

TEST_F(DirectorFixture, PushAndPopKeepTheSceneBelow) {
  auto* a = JournalScene::create(&journal, "a");
  RefPtr<JournalScene> b = JournalScene::create(&journal, "b");  // waits past the first frame
  world.run(a);
  int ticks = 0;
  a->schedule([&](float) { ++ticks; }, "tick");
  world.director()->pushScene(b.get());
  // The timer fires in the first of these frames, before the push lands; in the other two a is off
  // stage.
  world.step(3);
  EXPECT_EQ(world.director()->getRunningScene(), b.get());
  // Unlike a replacement, a push leaves the old scene on the stack, so there are two.
  EXPECT_EQ(world.director()->getSceneCount(), 2u);
  int before = ticks;
  world.director()->popScene();
  world.step(2);
  EXPECT_EQ(world.director()->getRunningScene(), a);
  EXPECT_EQ(before, 1);  // the frame of the push; then it waits, exited
  // Back on the frame after the pop (the change lands at the end of the pop's frame), timer kept.
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(b->isRunning());
}

TEST_F(DirectorFixture, ASceneLeftOnTheStackKeepsItsTimersAReplacedOneLosesThem) {
  // Both changes asked for in one frame, in either order: the running scene is
  // kept (timer and all) only while it is still on the stack.
  struct Case {
    const char* name;
    bool pushFirst;
    bool keptBelow;
  };
  // Pushing b over a and then replacing the top gives a, c, so a pop returns to a. Replacing a by
  // c and then pushing gives c, b, so a is gone and the pop returns to c.
  for (const Case& c : {Case{"push then replace", true, true}, Case{"replace then push", false, false}}) {
    SCOPED_TRACE(c.name);
    RefPtr<JournalScene> a = JournalScene::create(&journal, "a");
    // Starts the first case, when nothing is running yet, and in the second takes off the scene
    // the first case left.
    world.director()->replaceScene(a.get());
    world.step();
    a->schedule([](float) {}, "tick");
    if (c.pushFirst) {
      world.director()->pushScene(JournalScene::create(&journal, "b"));
      world.director()->replaceScene(JournalScene::create(&journal, "c"));
    } else {
      world.director()->replaceScene(JournalScene::create(&journal, "c"));
      world.director()->pushScene(JournalScene::create(&journal, "b"));
    }
    world.step();
    EXPECT_FALSE(a->isRunning());
    // Asked while a is off stage in both cases, so it shows whether the timer was kept, not
    // whether it is firing.
    EXPECT_EQ(a->isScheduled("tick"), c.keptBelow);
    world.director()->popScene();
    world.step();
    EXPECT_EQ(world.director()->getRunningScene() == a.get(), c.keptBelow);
  }
}

TEST_F(DirectorFixture, NullScenesAreRefused) {
  testing_support::LogCapture logs;
  world.director()->runWithScene(nullptr);
  world.director()->replaceScene(nullptr);
  world.director()->pushScene(nullptr);
  EXPECT_EQ(TransitionFade::create(0.3f, nullptr), nullptr);
  world.step();
  EXPECT_EQ(world.director()->getRunningScene(), nullptr);
  // One line each for the run, the replacement, the push and the transition without a scene.
  EXPECT_EQ(logs.count("refused"), 4u);
}

TEST_F(DirectorFixture, TasksPostedFromOtherThreadsRunOnceOnTheNextFrame) {
  world.run(Scene::create());
  std::atomic<int> ran{0};
  std::thread worker([&] {
    for (int i = 0; i < 5; ++i) world.director()->getTaskQueue().post([&] { ++ran; });
  });
  // Joining first makes sure the five posts are in the queue; the zero that follows shows that
  // posting does not run a task.
  worker.join();
  EXPECT_EQ(ran.load(), 0);
  world.step();
  EXPECT_EQ(ran.load(), 5);
  // A task that posts another leaves it for the following frame.
  world.director()->getTaskQueue().post([&] { world.director()->getTaskQueue().post([&] { ran += 10; }); });
  world.step();
  // The outer task has run, but what it posted still waits. Running it in the same frame would let
  // a task that keeps posting hold the frame up for good.
  EXPECT_EQ(ran.load(), 5);
  world.step();
  EXPECT_EQ(ran.load(), 15);
}

TEST_F(DirectorFixture, StoppedAnimationRunsNothingAndPauseStopsOnlyTheClock) {
  auto* a = JournalScene::create(&journal, "a");
  world.run(a);
  int ticks = 0;
  a->schedule([&](float) { ++ticks; }, "tick");
  world.director()->stopAnimation();
  journal.clear();
  world.step(5);
  // The return value is the number of frames run, which is none while the animation is stopped.
  EXPECT_EQ(runHeadlessFrames(5), 0);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(journal.empty());
  world.director()->startAnimation();
  world.director()->pause();
  world.step(2);
  EXPECT_EQ(ticks, 0);
  // Two frames, one "draw a" each: pausing holds back the timers but not the drawing.
  EXPECT_EQ(journal.size(), 2u);  // still drawn
  world.director()->resume();
  EXPECT_EQ(runHeadlessFrames(3), 3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(DirectorFixture, TheAutoreleasePoolIsDrainedAfterEveryFrame) {
  world.run(Scene::create());
  // Nobody keeps this node, so the pool holds its sole reference until the frame ends.
  Node::create();
  EXPECT_GT(AutoreleasePool::instance().size(), 0u);
  world.step();
  EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST(DirectorGeometry, ResolutionPoliciesGiveTheVisibleArea) {
  testing_support::HeadlessWorld world;
  Director* d = world.director();
  struct Case {
    Size frame;
    ResolutionPolicy policy;
    Size visible;
  };
  // The fixed side sets the scale and the other side follows. At 1280x720 with fixed width, 1280 /
  // 800 is 1.6 and 720 / 1.6 is 450. At 1024x768 with fixed height, 768 / 480 is 1.6 and 1024 /
  // 1.6 is 640. A 1600x960 frame is exactly twice the design, so nothing is added or lost.
  const std::vector<Case> cases = {
      {{1280, 720}, ResolutionPolicy::FIXED_WIDTH, {800, 450}},
      {{1024, 768}, ResolutionPolicy::FIXED_HEIGHT, {640, 480}},
      {{1600, 960}, ResolutionPolicy::FIXED_HEIGHT, {800, 480}},
      {{1600, 960}, ResolutionPolicy::SHOW_ALL, {800, 480}},
  };
  for (const Case& c : cases) {
    d->setFrameSize(c.frame);
    d->setDesignResolutionSize(800, 480, c.policy);
    EXPECT_EQ(d->getVisibleSize(), c.visible);
    EXPECT_EQ(d->getWinSize(), c.visible);
    EXPECT_EQ(d->getVisibleOrigin(), Vec2(0, 0));
  }
  // Frame pixels (top-left origin) to design points (bottom-left origin).
  d->setFrameSize({1600, 960});
  d->setDesignResolutionSize(800, 480, ResolutionPolicy::FIXED_HEIGHT);
  // The y axis is flipped: 960, the bottom row in frame pixels, is design height 0.
  EXPECT_EQ(d->convertFrameToDesign({0, 960}), Vec2(0, 0));
  EXPECT_EQ(d->convertFrameToDesign({1600, 0}), Vec2(800, 480));
  // Cropping policy: the visible area is smaller than the design and centred.
  d->setFrameSize({1000, 480});
  d->setDesignResolutionSize(800, 480, ResolutionPolicy::NO_BORDER);
  // The larger of the two scales is used, 1000 / 800 = 1.25 rather than 480 / 480 = 1, so that the
  // frame is filled. The height seen is 480 / 1.25 = 384, and the 96 points cut off are shared
  // between top and bottom, which puts the origin at 48.
  EXPECT_EQ(d->getVisibleSize(), Size(800, 384));
  EXPECT_EQ(d->getVisibleOrigin(), Vec2(0, 48));
}

TEST(DirectorGeometry, BadSizesAndIntervalsAreRefused) {
  testing_support::HeadlessWorld world;
  testing_support::LogCapture logs;
  Director* d = world.director();
  d->setFrameSize({0, 480});
  d->setDesignResolutionSize(-1, 480, ResolutionPolicy::FIXED_WIDTH);
  d->setAnimationInterval(0.f);
  // A refused value leaves the former one in force, here the world's 800x480 frame and its 0.025
  // second interval.
  EXPECT_EQ(d->getFrameSize(), Size(800, 480));
  EXPECT_FLOAT_EQ(d->getAnimationInterval(), 0.025f);
  EXPECT_EQ(logs.count("refused"), 3u);
}

TEST(ApplicationTest, OneLiveInstanceAndTheGLContextAttributes) {
  struct Game : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
  };
  EXPECT_EQ(Application::instance(), nullptr);
  {
    // The constructor registers the instance and the end of this scope clears it, which the check
    // after the block relies on.
    Game game;
    EXPECT_EQ(Application::instance(), &game);
    GLContextAttrs attrs = Application::getGLContextAttrs();
    // The sum over the four channels is checked, not how the 32 bits are split.
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
  }
  EXPECT_EQ(Application::instance(), nullptr);
}
