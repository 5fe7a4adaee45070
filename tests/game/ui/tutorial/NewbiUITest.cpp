// The tutorial overlay on a plain host screen, with talk lists of our own:
// the talk cycle and its highlights, the host's reports, the touches that
// pass through the hole, the speed button, and the gift and the skip.

#include "game/ui/tutorial/CNewbiUI.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/ItemTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/PlotTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/Item.h"
#include "game/profile/Skill.h"
#include "game/profile/User.h"
#include "game/ui/tutorial/NewbieHighlights.h"
#include "game/ui/tutorial/NewbiePause.h"
#include "game/ui/tutorial/NewbieUIskip.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Vec2;

namespace {

// Gives the XML element name of a status's talk list. The table has entries for 0 to 7, with an
// empty name at 0, so callers must stay within that range.
const char* listOf(int status) {
  static const char* lists[] = {"",
                                "lobby_talk",
                                "dragonselect_talk",
                                "lobby_talk2",
                                "levelselect_talk",
                                "levelselect_talk2",
                                "skillselect_talk",
                                "levelselect_talk3"};
  return lists[status];
}

// Each test gets its own headless world with the small pictures and XML written here, and talk
// lists made up by open(). The tests drive time with stepSeconds and then read the overlay's step,
// hole and label.
class Overlay : public ::testing::Test {
 protected:
  Overlay() {
    setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
    for (auto [name, w, h] : {std::tuple{"market2.png", 50, 50},
                              {"market7.png", 60, 60},
                              {"market8.png", 40, 24},
                              {"backlayer.png", 8, 8},
                              {"bum.png", 20, 20},
                              {"ui/plot_dialog.png", 400, 120},
                              {"arrow2.png", 30, 30},
                              {"levelupbutton2.png", 100, 40},
                              {"lighteffect.png", 30, 30},
                              {"giftpanel0.png", 60, 60},
                              {"payredbutton.png", 96, 44},
                              {"paygreebutton.png", 96, 44}})
      picture(name, w, h);
    world.writeContent("xml/plot.xml", "<newline_delay>0.3</newline_delay>");
    world.writeContent("xml/item.xml", "<item><TID>3</TID></item><item><TID>4</TID></item><item><TID>5</TID></item>");
  }
  ~Overlay() override {
    world.director()->reset();
    resetSingletons();
  }

  void picture(const std::string& name, int w, int h) { world.writePicture(name, w, h); }

  // A fresh profile at the status, whose talk list has that many lines; the
  // overlay on a host screen. Touches the overlay lets through reach the host.
  CNewbiUI* open(int status, int lines) {
    // An empty scene replaces the old one before the singletons are reset, so an overlay from an
    // earlier open() leaves while the user and the tables still exist.
    world.run(engine::Scene::create());
    resetSingletons();
    std::string xml;
    for (int i = 1; i <= lines; ++i)
      xml += std::string("<") + listOf(status) + "><TID>" + std::to_string(i) + "</TID><content>line " +
             std::to_string(i) + "</content></" + listOf(status) + ">";
    const std::string file = "xml/newbie" + std::to_string(++m_files) + ".xml";  // the document cache keys by path
    world.writeContent(file, xml);
    CTNewbieManager::instance()->loadXml(file);
    CTPlotManager::instance()->loadXml("xml/plot.xml");
    CTItemManager::instance()->loadXml("xml/item.xml");
    CUser::instance()->setUInewbieStatus(status);
    // A leftover step that entering has to overwrite; the first test expects 1 to be stored in its
    // place.
    CUser::instance()->setUInewbieStep(9);
    host = engine::Layer::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(host);
    world.run(scene);
    hostTouch = engine::EventListenerTouchOneByOne::create();
    hostTouch->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++hostTouches, true; };
    host->getEventDispatcher()->addEventListenerWithSceneGraphPriority(hostTouch.get(), host);
    CNewbiUI* overlay = CNewbiUI::create();
    // Set before the overlay joins the host, so a call made while it enters is counted too.
    overlay->setHostCallback([this] { ++hostCalls; });
    host->addChild(overlay, CNewbiUI::kZOrder, CNewbiUI::kTag);
    world.step();
    return overlay;
  }

  // Steps until the overlay has typed line after line up to its highlight or
  // its last line (each line takes a few seconds at the starting pause).
  void talkThrough() { world.stepSeconds(30.f); }

  float timeScale() const { return world.director()->getScheduler()->getTimeScale(); }
  Vec2 holeAt(CNewbiUI* overlay) const { return overlay->getMask()->getPosition(); }

  testing_support::HeadlessWorld world;
  engine::Layer* host = nullptr;
  engine::RefPtr<engine::EventListenerTouchOneByOne> hostTouch;
  // open() does not clear these counters. A test that opens several overlays sets the one it
  // checks back to 0 itself.
  int hostTouches = 0, hostCalls = 0;
  int m_files = 0;
};

// The line has six characters. The first appears after one second and the other five within the
// next 0.6 s, so the checks catch the typing at its start and at its end.
TEST_F(Overlay, EnteringStartsAtStepOneAndTypesLineOneAfterASecond) {
  CNewbiUI* overlay = open(4, 5);
  EXPECT_EQ(overlay->getDialogStep(), 1);
  EXPECT_EQ(CUser::instance()->getUInewbieStep(), 1) << "stored";
  ASSERT_NE(overlay->getSpeechLabel(), nullptr);
  EXPECT_EQ(overlay->getSpeechLabel()->getString(), "");
  world.stepSeconds(1.f);
  EXPECT_EQ(overlay->getSpeechLabel()->getString(), "l");
  world.stepSeconds(0.6f);
  EXPECT_EQ(overlay->getSpeechLabel()->getString(), "line 1");
  EXPECT_EQ(holeAt(overlay), Vec2(2400, 215)) << "no highlight yet";
}

// Where the talks of a status end, with their lists of a given length.
struct HoleCase {
  int status, lines;
  int step;    // the step it stops at
  Vec2 hole;   // where the hole and the glow are then
  bool arrow;  // the arrow shows
  int hostCalls;
};

// GoogleTest finds this by the argument's type and prints the text for a failing case; without it
// the struct would appear as raw bytes.
void PrintTo(const HoleCase& c, std::ostream* os) { *os << "status " << c.status << ", " << c.lines << " lines"; }

class OverlayHoles : public Overlay, public ::testing::WithParamInterface<HoleCase> {};

// Two things can stop the talk. An action step halts it where it is, as status 4 with five lines
// halts at step 3. Otherwise the list is typed to its end and the step stands one past the last
// line, as status 1 with two lines ends at 3.
TEST_P(OverlayHoles, TheTalksStopAtTheirActionStepOrTheFinalHighlight) {
  const HoleCase& c = GetParam();
  CNewbiUI* overlay = open(c.status, c.lines);
  talkThrough();
  EXPECT_EQ(overlay->getDialogStep(), c.step);
  EXPECT_EQ(holeAt(overlay), c.hole);
  EXPECT_EQ(overlay->getGlow()->getPosition(), c.hole);
  EXPECT_EQ(overlay->getArrow()->isVisible(), c.arrow);
  EXPECT_EQ(hostCalls, c.hostCalls);
}

// Status 5 reaches step 2 in both of its rows, but with three lines the hole is on the skill
// button and with one line it is at the origin. For status 4 the action step and the end of a
// short list lead to the same hole.
INSTANTIATE_TEST_SUITE_P(
    Statuses, OverlayHoles,
    ::testing::Values(HoleCase{1, 2, 3, Vec2(500, 85), true, 0},   // the lobby's dragon button
                      HoleCase{2, 8, 1, Vec2(610, 280), true, 1},  // the demonstration runs at once
                      HoleCase{2, 0, 1, Vec2(610, 280), true, 1},  // an empty list still places it
                      HoleCase{3, 1, 2, Vec2(710, 90), true, 0},
                      HoleCase{4, 5, 3, Vec2(715, 70), true, 0},  // the entry into the item dialog
                      HoleCase{4, 2, 3, Vec2(715, 70), true, 0},  // too short: the final highlight instead
                      HoleCase{5, 3, 2, Vec2(733, 360), true, 0},  // the skill button
                      HoleCase{5, 1, 2, Vec2(0, 0), true, 0},     // ends before step 2
                      HoleCase{6, 5, 1, Vec2(630, 260), true, 1}));

// A report of the host at a step.
struct ReportCase {
  int status, step;
  bool taken;
  // Step 1 of status 2 is the one row where a report is taken and the panel stays open.
  bool panelHidden;  // the speech panel is hidden at once
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << "status " << c.status << " step " << c.step; }

class OverlayReports : public Overlay, public ::testing::WithParamInterface<ReportCase> {};

// A taken report returns 1, moves the step on by one and sends the hole and the arrow away. A
// refused one returns 0 and leaves the step as it was.
TEST_P(OverlayReports, OnlyTheActionStepsTakeAReport) {
  const ReportCase& c = GetParam();
  // Nine lines cover each step in the table, so a refusal comes from the step and not from a
  // missing line.
  CNewbiUI* overlay = open(c.status, 9);
  world.stepSeconds(3.f);  // the panel is open
  // Sets the step directly, without talking up to it. The panel must be open at this point, or a
  // scale of 0 after the report would prove nothing.
  overlay->setDialogStep(c.step);
  ASSERT_GT(overlay->getSpeechPanel()->getScaleX(), 0.f);
  EXPECT_EQ(overlay->callbackEnd(), c.taken ? 1 : 0);
  EXPECT_EQ(overlay->getDialogStep(), c.taken ? c.step + 1 : c.step);
  EXPECT_EQ(overlay->getSpeechPanel()->getScaleX() == 0.f, c.panelHidden);
  if (!c.taken) return;
  EXPECT_FALSE(overlay->getArrow()->isVisible());
  EXPECT_EQ(holeAt(overlay), Vec2(2400, 215)) << "the hole waits off screen";
  world.stepSeconds(CNewbiePause::kStart + 1.f);
  EXPECT_EQ(overlay->getSpeechLabel()->getString().substr(0, 5), "line ") << "the next line is typed";
}

// A highlight does not mean that a report is awaited: status 5 stops at step 2 with its hole on
// the skill button, yet refuses a report there.
INSTANTIATE_TEST_SUITE_P(
    Steps, OverlayReports,
    ::testing::Values(ReportCase{2, 1, true, false}, ReportCase{2, 2, true, true}, ReportCase{2, 3, false, false},
                      ReportCase{2, 4, true, true}, ReportCase{2, 7, true, true}, ReportCase{2, 8, false, false},
                      ReportCase{4, 3, true, true}, ReportCase{4, 6, true, true}, ReportCase{4, 7, false, false},
                      ReportCase{6, 1, true, true}, ReportCase{6, 2, true, true}, ReportCase{6, 4, true, true},
                      ReportCase{6, 5, false, false}, ReportCase{1, 1, false, false}, ReportCase{5, 2, false, false}));

// Status 4 takes a report at step 3 when its list has nine lines; with two, that step has no line
// behind it.
TEST_F(Overlay, AReportNeedsALineForItsStep) {
  CNewbiUI* overlay = open(4, 2);
  overlay->setDialogStep(3);
  EXPECT_EQ(overlay->callbackEnd(), 0) << "a list of two lines takes no report at step 3";
  EXPECT_EQ(overlay->getDialogStep(), 3);
}

// After the talk both overlays have a hole on screen. Status 4 lets a touch there through to the
// host, while status 2 runs its demonstration and keeps the touch.
TEST_F(Overlay, TouchesOnTheHoleReachTheHostExceptDuringADemonstration) {
  struct Case {
    int status;
    int hostTouches;
  } cases[] = {{4, 1}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    CNewbiUI* overlay = open(c.status, 9);
    talkThrough();
    const Vec2 hole = holeAt(overlay);
    world.tap(hole);
    EXPECT_EQ(hostTouches, c.hostTouches) << "on the hole";
    hostTouches = 0;
    world.tap(Vec2(hole.x < 400 ? 700 : 100, 400));
    EXPECT_EQ(hostTouches, 0) << "beside it";
  }
}

TEST_F(Overlay, HoldingTheSpeedButtonTypesFastAndSlidingOffRestoresItAtOnce) {
  CNewbiUI* overlay = open(4, 9);
  world.stepSeconds(1.1f);
  const Vec2 speed = overlay->getSpeedButton()->getPosition();
  world.touchBegan(0, speed);
  EXPECT_FLOAT_EQ(timeScale(), 3.f);
  EXPECT_FLOAT_EQ(CNewbiePause::instance()->m_seconds, CNewbiePause::kHeld);
  world.step(2);
  EXPECT_EQ(overlay->getSpeechLabel()->getString(), "line 1") << "a burst of 100 characters";
  // The finger is still down here. Sliding off alone must restore the speed, and the later release
  // must not change the pause again.
  world.touchMoved(0, Vec2(400, 400));
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
  EXPECT_FLOAT_EQ(CNewbiePause::instance()->m_seconds, CNewbiePause::kReleased);
  world.touchEnded(0, Vec2(400, 400));
  EXPECT_FLOAT_EQ(CNewbiePause::instance()->m_seconds, CNewbiePause::kReleased) << "1.5 s from now on";
  // The time scale belongs to the director's scheduler, which outlives the overlay. If removal
  // during a press did not reset it, the host screen would go on at three times the speed.
  world.touchBegan(1, speed);
  host->removeChild(overlay);
  EXPECT_FLOAT_EQ(timeScale(), 1.f) << "leaving restores the time scale";
}

std::string analytics() {
  auto text = engine::FileUtils::instance().getStringFromFile(engine::FileUtils::instance().getWritablePath() +
                                                              engine::Analytics::kFileName);
  return text ? *text : std::string();
}

TEST_F(Overlay, TheGiftEndsTheTutorialEquipsTheGiftAndRefreshesTheHost) {
  CNewbiUI* overlay = open(7, 1);
  CUser* user = CUser::instance();
  user->setCrystal(250);
  user->Addskill(CSkill::create(1));
  user->Addskill(CSkill::create(3));
  // Being equipped is kept in two places, the skill's own flag and the user's skill id. The gift
  // must move both from skill 3 to skill 1.
  user->findSkillWithTID(3)->setEquiped(true);
  user->setequipedskillId(3);
  world.stepSeconds(3.f);
  EXPECT_FALSE(overlay->isGiftShown());
  world.stepSeconds(2 * CNewbiePause::kStart);
  ASSERT_TRUE(overlay->isGiftShown());
  EXPECT_FALSE(overlay->getSkipButton()->isVisible());
  // Taking the gift removes the overlay from its host, so this reference keeps it alive for the
  // getParent() check.
  engine::RefPtr<CNewbiUI> keep(overlay);
  world.tap(Vec2(400, 50));  // the gift button
  EXPECT_EQ(overlay->getParent(), nullptr) << "gone";
  EXPECT_EQ(hostCalls, 1);
  EXPECT_EQ(user->getUInewbieStatus(), 8);
  EXPECT_EQ(user->getCrystal(), 1250u);
  EXPECT_EQ(user->getItem(4)->getCount(), 3);
  EXPECT_EQ(user->getItem(3)->getCount(), 1);
  EXPECT_EQ(user->getequipedskillId(), 1u);
  EXPECT_TRUE(user->findSkillWithTID(1)->isUpEquip());
  EXPECT_FALSE(user->findSkillWithTID(3)->isUpEquip());
  EXPECT_EQ(user->getequipedRoleId(), 2u);
}

TEST_F(Overlay, TheGiftIsTakenByConfirmTooAndKeysOtherwiseReachTheHost) {
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller ? "controller" : "keyboard");
    CNewbiUI* overlay = open(7, 1);
    int hostKeys = 0;
    engine::RefPtr<engine::EventListenerKeyboard> keys(engine::EventListenerKeyboard::create());
    // Counts the events that arrive unstopped, so a key the overlay has kept adds 0.
    keys->onKeyPressed = [&hostKeys](engine::KeyCode, engine::Event* e) { hostKeys += !e->isStopped(); };
    host->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys.get(), host);
    world.pressKey(engine::KeyCode::KEY_KP_ENTER);
    EXPECT_EQ(hostKeys, 1) << "before the gift, keys are the host's";
    world.stepSeconds(3.f + 2 * CNewbiePause::kStart);
    ASSERT_TRUE(overlay->isGiftShown());
    engine::RefPtr<CNewbiUI> keep(overlay);
    world.pressKey(engine::KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(hostKeys, 1) << "the gift panel keeps keys from the host";
    EXPECT_NE(overlay->getParent(), nullptr);
    if (controller)
      world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
    else
      world.pressKey(engine::KeyCode::KEY_KP_ENTER);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(CUser::instance()->getUInewbieStatus(), 8);
    EXPECT_EQ(hostCalls, 1);
    hostCalls = 0;
    // The callback holds a reference to this pass's hostKeys, so it must be off the dispatcher
    // before that variable goes out of scope.
    host->getEventDispatcher()->removeEventListener(keys.get());
  }
}

TEST_F(Overlay, SkippingGrantsTheGiftShowsItAndLeavesTheEquipmentAlone) {
  CNewbiUI* overlay = open(4, 9);
  CUser* user = CUser::instance();
  user->setCrystal(40);
  const unsigned rider = user->getequipedRoleId();
  world.stepSeconds(1.f);
  const Vec2 skip = overlay->getSkipButton()->getPosition();
  world.touchBegan(0, skip);
  // The finger ends on the button again, but sliding off has already cancelled the press, so the
  // dialog stays closed.
  world.touchMoved(0, Vec2(400, 300));
  world.touchEnded(0, skip);
  EXPECT_EQ(overlay->getChildByName(NewbieUIskip::kName), nullptr) << "pressed, slid off: released elsewhere";
  world.tap(skip);
  ASSERT_NE(overlay->getChildByName(NewbieUIskip::kName), nullptr);
  // The sums start from the dialog's lower left corner at (195, 120), with the dialog centred on
  // (400, 240). Cancel is tapped at (300, 155) and confirm, below, at (490, 155).
  world.tap(Vec2(400 - 205 + 105, 240 - 120 + 35));  // cancel
  EXPECT_EQ(overlay->getChildByName(NewbieUIskip::kName), nullptr);
  EXPECT_EQ(user->getUInewbieStatus(), 4);
  world.tap(skip);
  world.tap(Vec2(400 - 205 + 205 + 90, 240 - 120 + 35));  // confirm
  EXPECT_EQ(overlay->getChildByName(NewbieUIskip::kName), nullptr);
  EXPECT_EQ(user->getUInewbieStatus(), 8);
  EXPECT_EQ(user->getCrystal(), 1040u);
  EXPECT_EQ(user->getItem(4)->getCount(), 3);
  // Unlike the gift taken at status 7, the skip leaves the rider as it was read before and does
  // not call the host.
  EXPECT_EQ(user->getequipedRoleId(), rider);
  EXPECT_EQ(hostCalls, 0);
  EXPECT_NE(analytics().find("skip_newbie"), std::string::npos);
  ASSERT_TRUE(overlay->isGiftShown()) << "what the skip granted";
  engine::RefPtr<CNewbiUI> keep(overlay);
  world.tap(Vec2(400, 50));
  EXPECT_EQ(overlay->getParent(), nullptr);
  EXPECT_EQ(user->getCrystal(), 1040u) << "granted once";
}

// The skill screen's hole follows the device's frame; the item dialog is
// centred whatever the frame, so its start hole stays where the ball is.
TEST(NewbieHighlights, TheDeviceFrameMovesTheSkillHoleButNotTheDialogsStartHole) {
  // The function needs no world: it fills its last argument and returns whether the status and
  // step have a highlight. Its fourth argument is the frame switch, which moves the skill hole
  // from x 735 to 758 and leaves the target of status 4, step 7 alone.
  SNewbieHighlight p, other;
  const engine::Size visible(800, 480);
  ASSERT_TRUE(newbieActionHighlight(4, 7, visible, true, p));
  ASSERT_TRUE(newbieActionHighlight(4, 7, visible, false, other));
  EXPECT_EQ(p.target, other.target);
  ASSERT_TRUE(newbieActionHighlight(6, 4, visible, true, p));
  ASSERT_TRUE(newbieActionHighlight(6, 4, visible, false, other));
  EXPECT_EQ(p.target, Vec2(758, 60));
  EXPECT_EQ(other.target, Vec2(735, 60));
  EXPECT_STREQ(p.stencil, "market2.png");
  EXPECT_FALSE(newbieActionHighlight(7, 1, visible, false, p)) << "the gift, no hole";
}

}  // namespace
