// The opening story on the built content pack: its crawl at normal and fast
// speed, the ways out of it, what each records, and where it leads.

#include "game/ui/tutorial/CNewbieStory.h"

#include <string>

#include "engine/director/Scheduler.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/battle/scene/CFightScene.h"
#include "game/app/LaunchSettings.h"
#include "game/data/PlotTable.h"
#include "game/profile/BattleGuide.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/world/FindNode.h"

namespace {

// Drives the story with the fixture's clock, keys and touches, then judges it from outside: by the
// screen now running, the skip entries in the analytics file, the profile's saved flag and the
// scheduler's time scale. The loops that check where the story leads begin each round with an
// empty scene and a fresh profile, so the screen and count of one round do not reach the next.
class Story : public front_end_test::FrontEnd {
 protected:
  // Null when the story is not what runs afterwards, so callers assert on the result before using
  // it.
  CNewbieStory* open() {
    world.run(CNewbieStory::scene());
    return showing<CNewbieStory>();
  }
  // Names the running screen as text, so a failed comparison prints where the player ended up; a
  // stage map carries its scene id, as in "map 0".
  std::string shown() const {
    if (showing<CNewbieStory>()) return "story";
    if (showing<CLobby>()) return "lobby";
    if (auto* m = showing<ui_StageSelect>()) return "map " + std::to_string(m->getSceneId());
    if (showing<CFightScene>()) return "battle";
    return "something else";
  }
  // Counts occurrences of the event name in the analytics file's raw text; a file that cannot be
  // read counts as 0.
  int storySkips() const {
    auto text = engine::FileUtils::instance().getStringFromFile(engine::FileUtils::instance().getWritablePath() +
                                                                engine::Analytics::kFileName);
    int n = 0;
    for (size_t at = 0; text && (at = text->find("skip_story", at)) != std::string::npos; ++at) ++n;
    return n;
  }
  // The scale belongs to the director's scheduler, not to the story, so it can outlast the scene
  // that set it.
  float timeScale() const { return world.director()->getScheduler()->getTimeScale(); }
};

TEST_F(Story, TheCrawlRunsSeventyFiveSecondsAndTwoMoreThenEndsAsASkip) {
  ASSERT_NE(open(), nullptr);
  // 75 + 2 - 0.1 = 76.9 s, just short of the end; the next 0.2 s reach 77.1 s and cross it.
  world.stepSeconds(CNewbieStory::kCrawlSeconds + CNewbieStory::kEndPause - 0.1f);
  EXPECT_EQ(shown(), "story");
  world.stepSeconds(0.2f);
  EXPECT_EQ(shown(), "battle") << "a new profile goes on into the guided battle";
  EXPECT_EQ(storySkips(), 1) << "watching to the end is recorded as a skip";
  EXPECT_TRUE(user()->isNewbieStoryEnd());
}

TEST_F(Story, HoldingEnterOrConfirmRunsItFourTimesAsFast) {
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller ? "controller confirm" : "Enter");
    // Takes the previous round's battle off the screen before the profile under it is replaced.
    world.run(engine::Scene::create());
    freshProfile();
    CNewbieStory* story = open();
    ASSERT_NE(story, nullptr);
    controller ? world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM)
               : world.keyDown(engine::KeyCode::KEY_KP_ENTER);
    // Two values must change together: the scheduler's scale and the story's own factor, which
    // comes from the plot table.
    EXPECT_FLOAT_EQ(timeScale(), CNewbieStory::kFastTimeScale);
    EXPECT_FLOAT_EQ(story->getSpeedRedouble(), CTPlotManager::instance()->m_speed_redouble);
    world.stepSeconds(10.f);  // 40 s of the story
    controller ? world.controllerKeyUp(engine::ControllerKey::BUTTON_CONFIRM)
               : world.keyUp(engine::KeyCode::KEY_KP_ENTER);
    EXPECT_FLOAT_EQ(timeScale(), 1.f);
    EXPECT_FLOAT_EQ(story->getSpeedRedouble(), 1.f);
    // The 40 s already played leave 37 of the 77 s. At normal speed 36.8 s stop at 76.8, and 0.4 s
    // more reach 77.2.
    world.stepSeconds(36.8f);
    EXPECT_EQ(shown(), "story");
    world.stepSeconds(0.4f);
    EXPECT_EQ(shown(), "battle");
  }
}

// All three ways mark the story as ended in the profile; they differ only in whether a skip is
// logged.
TEST_F(Story, ATouchLeavesQuietlyAndBackLeavesAsASkip) {
  struct Case {
    const char* way;
    int skips;
  } cases[] = {{"touch", 0}, {"back", 1}, {"controller back", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    world.run(engine::Scene::create());
    freshProfile();
    ASSERT_NE(open(), nullptr);
    world.stepSeconds(3.f);
    const std::string way = c.way;
    // The press alone must leave the story; no touch end is sent.
    if (way == "touch") world.touchBegan(0, engine::Vec2(400, 240));
    if (way == "back") world.pressKey(engine::KeyCode::KEY_BACK);
    if (way == "controller back") world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
    world.step();
    EXPECT_EQ(shown(), "battle");
    // The exact count relies on each round starting with an empty log: otherwise the third would
    // find 2.
    EXPECT_EQ(storySkips(), c.skips);
    world.run(engine::Scene::create());
    // The flag is read after the profile is restarted, which shows that it was stored and not just
    // set in memory.
    restartProfile();
    EXPECT_TRUE(user()->isNewbieStoryEnd()) << "saved";
  }
}

TEST_F(Story, LeavingWhileFastForwardingRestoresNormalSpeed) {
  ASSERT_NE(open(), nullptr);
  world.keyDown(engine::KeyCode::KEY_KP_ENTER);
  // Enter is still held here and its release is not sent, so leaving the story must itself reset
  // the scale.
  world.pressKey(engine::KeyCode::KEY_BACK);
  world.step();
  EXPECT_EQ(shown(), "battle");
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
}

// The guided battle comes first while its guides are unfinished; after that the tutorial status
// decides, with 7 leading to map 0 and both 5 and 8 to the lobby.
TEST_F(Story, ItsEndGoesOnIntoTheGuidedBattleTheRoutedScreenOrTheLobby) {
  struct Case {
    bool guidedDone;
    int status;
    const char* shown;
  } cases[] = {{false, 0, "battle"}, {true, 8, "lobby"}, {true, 5, "lobby"}, {true, 7, "map 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    world.run(engine::Scene::create());
    freshProfile();
    // Setting the flag of every guide in the table makes the guided battle count as done.
    if (c.guidedDone)
      for (const SBattleGuide& guide : kBattleGuides) user()->*guide.flag = true;
    user()->setUInewbieStatus(c.status);
    CNewbieStory* story = open();
    ASSERT_NE(story, nullptr);
    // Calls the story's exit directly instead of playing the 77 s; the step after it lets the next
    // screen take over.
    story->_clear();
    world.step();
    EXPECT_EQ(shown(), c.shown);
  }
}

}  // namespace

TEST_F(Story, TheTextWindowEndsAboveTheGuideArtOnScreensOfFiveByThreeAndSixteenByNine) {
  for (const engine::Size frame : {engine::Size(800, 480), engine::Size(1280, 720)}) {
    SCOPED_TRACE(frame.width);
    const engine::Size design(800, 480);
    world.director()->setFrameSize(frame);
    // The design size stays 800 x 480 while the frame changes: 1280 x 720 scales by 1.6 across but
    // 1.5 down, so the policy decides what part of the design is visible.
    world.director()->setDesignResolutionSize(design.width, design.height, resolutionPolicyFor(frame, design));
    CNewbieStory* story = open();
    ASSERT_NE(story, nullptr);
    const auto* window = testing_support::findNode<engine::ClippingNode>(story);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getStencil(), nullptr);
    const engine::Node* guide = nullptr;
    // The guide art is recognised only by its z-order of 10; if several children had it, the last
    // would be taken.
    for (const engine::Node* child : story->getChildren())
      if (child->getLocalZOrder() == 10) guide = child;
    ASSERT_NE(guide, nullptr);
    // The text scrolls inside the window (the stencil stands in the window's
    // own space); none of it may pass behind the guide.
    const engine::Rect shown =
        window->getNodeToWorldAffineTransform().applyToRect(window->getStencil()->getBoundingBox());
    const engine::Rect art = testing_support::worldBox(guide);
    // An empty picture would have no height and could let the comparison below pass without
    // proving anything.
    EXPECT_GT(art.size.height, 0.f);
    // World y grows upwards, so the window's lower edge must be at or above the art's top;
    // touching is allowed.
    EXPECT_GE(shown.getMinY(), art.getMaxY());
  }
}
