// The battle's story dialogue frame by frame: which plots open it, the typing
// at both speeds with its page break and three-byte characters, the talk
// bands, the ways out, the time scale it holds and gives back, and a level's
// plot command opening it.

#include "game/battle/scene/PlotDialog.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "game/data/PlotTable.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/game/battle/scene/StandInFlow.h"
#include "tests/support/LogCapture.h"

namespace {

const std::string kNiHao = "\xE4\xBD\xA0\xE5\xA5\xBD";  // two characters of three bytes each
constexpr const char* kClosed = "<closed>";

std::string talk(int tid, const std::string& content) {
  return "<talk><TID>" + std::to_string(tid) + "</TID><TextureFilePath>plot/talker.png</TextureFilePath><content>" +
         content + "</content><Name>Talker " + std::to_string(tid) + "</Name></talk>";
}
std::string plot(int tid, const std::string& talks) {
  return "<plot><TID>" + std::to_string(tid) + "</TID><expsTalkLinked>" + talks + "</expsTalkLinked></plot>";
}

engine::Scheduler* scheduler() { return engine::Director::instance()->getScheduler(); }

// A plot table whose typing steps every 0.1 s, speeds up three times, waits
// 0.5 s at a page break and 0.4 s after a talk, and the dialogue's pictures.
void writePlots(const testing_support::HeadlessWorld& world) {
  world.writeContent("xml/plot.xml", talk(1, "ab plot()" + kNiHao) + talk(2, "xyz123") + talk(3, "ok") +
                                         plot(1, "left_up(1)") + plot(2, "left_up(2)left_up(3)right_un(1)") +
                                         plot(3, "left_up(99)left_up(3)") + plot(4, "talk(1)") +
                                         plot(5, "right_up(3)") + "<font_speed>0.1</font_speed>" +
                                         "<speed_redouble>3</speed_redouble><newline_delay>0.5</newline_delay>" +
                                         "<next_talk_delay>0.4</next_talk_delay>");
  for (const char* picture : {"ui/plot_panel.png", "ui/plot_frame.png", "ui/plot_name_box.png", "ui/plot_dialog.png",
                              "plot/talker.png", "skipword.png"})
    world.writePicture(picture, 40, 20);
  world.writePicture("tvlead2.png", 120, 150);
  CTPlotManager::instance()->loadXml("xml/plot.xml");
}

// A battle past the tutorial on a long wait, with a drifting object.
class PlotDialog : public BattleFixture {
 protected:
  PlotDialog() {
    writePlots(world);
    writeLevel(0, "delayTime(1000)end()", "");
    battle = enter(FightHero::make(100));
    battle->m_realPlots = true;
    // The heads-up layer is hidden without the info table's switch, and hidden menus take no touch.
    battle->getFightUI()->setVisible(true);
    drifter = FightObject::make(FightObject::PLAIN);
    battle->addChild(drifter);
    drifter->runAction(engine::MoveBy::create(100.f, engine::Vec2(0.f, 1000.f)));
  }
  ~PlotDialog() override { scheduler()->setTimeScale(1.f); }

  _CPlotDialog* open(unsigned id) {
    battle->usePlot(id);
    return shown();
  }
  _CPlotDialog* shown() const {
    return dynamic_cast<_CPlotDialog*>(battle->getFightUI()->getChildByName(_CPlotDialog::kName));
  }
  // The typed text of the panel of that kind, or kClosed once the dialogue is gone.
  std::string text(const char* kind = "left_up") const {
    _CPlotDialog* dialog = shown();
    if (!dialog) return kClosed;
    engine::Node* panel = dialog->getChildByName(kind);
    auto* label = panel ? dynamic_cast<engine::Label*>(panel->getChildByName("plot")) : nullptr;
    return label ? label->getString() : "";
  }
  // Every change of the read text over the seconds, with its time from now.
  std::vector<std::pair<float, std::string>> watch(float seconds, const std::function<std::string()>& read,
                                                   const std::function<void(float)>& at = nullptr) {
    std::vector<std::pair<float, std::string>> changes;
    std::string last = read();
    for (int frame = 1; frame * world.frameInterval() <= seconds + 1e-4f; ++frame) {
      world.step();
      const float t = frame * world.frameInterval();
      if (at) at(t);
      if (read() != last) changes.emplace_back(t, last = read());
    }
    return changes;
  }
  // The changes are the expected texts, each at its time give or take three
  // frames (every delay of a chain ends on a frame).
  void expectChanges(const std::vector<std::pair<float, std::string>>& got,
                     const std::vector<std::pair<float, std::string>>& expected) const {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].second, expected[i].second) << "change " << i;
      EXPECT_NEAR(got[i].first, expected[i].first, world.frameInterval() * 3.f) << "change " << i;
    }
  }
  float drift() const { return drifter->getPositionY(); }

  StandInFlow flow;
  FightObject* drifter = nullptr;
};

TEST_F(PlotDialog, OpensOnlyForAKnownPlotWithTalksWhileTheStoryIsOn) {
  struct Case {
    const char* what;
    bool story;
    unsigned id;
    bool opens;
  } cases[] = {
      {"a plot with talks", true, 1, true},
      {"the story switched off", false, 1, false},
      {"no such plot", true, 77, false},
      {"a plot whose list holds no talk", true, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUser::instance()->saveMusicSet(true, true, c.story);
    testing_support::LogCapture log;
    _CPlotDialog* dialog = open(c.id);
    EXPECT_EQ(dialog != nullptr, c.opens);
    EXPECT_EQ(battle->isPaused(), c.opens);
    if (dialog) {
      EXPECT_EQ(dialog->getLocalZOrder(), 100);
      dialog->end();
    } else if (c.story) {
      EXPECT_TRUE(log.contains("plot")) << "a plot that cannot be shown is logged";
    }
    EXPECT_FALSE(battle->isPaused());
  }
}

TEST_F(PlotDialog, TypesACharacterAStepThroughThePageBreakAndClosesAfterTheLastTalk) {
  _CPlotDialog* dialog = open(1);
  ASSERT_NE(dialog, nullptr);
  const float before = drift();
  EXPECT_EQ(text(), "");
  // The battle darkens behind the talks.
  auto* dim = dynamic_cast<engine::LayerColor*>(dialog->getChildren().front());
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getOpacity(), 0);
  world.stepSeconds(0.15f);
  EXPECT_EQ(dim->getOpacity(), 128);
  EXPECT_EQ(dim->getContentSize().width, 800.f);
  // The text starts after (2 x 0.1 + 1) s; the break shows its page 0.5 s,
  // then the rest is typed on a clear page a whole character at a time; the
  // last talk ends 0.4 s after its last character and the fade takes 0.35 s.
  expectChanges(watch(2.85f, [this] { return text(); }), {{1.05f, "a"},
                                                          {1.15f, "ab"},
                                                          {1.25f, "ab "},
                                                          {1.85f, "\xE4\xBD\xA0"},
                                                          {1.95f, kNiHao},
                                                          {2.7f, kClosed}});
  EXPECT_FALSE(battle->isPaused());
  world.step(4);
  EXPECT_GT(drift(), before) << "the battle runs again";
}

TEST_F(PlotDialog, HoldingTheSpeedUpTypesThreeAStepAndCutsEveryOtherDelayToAThird) {
  struct Input {
    const char* what;
    std::function<void(testing_support::HeadlessWorld&)> hold, release;
  } inputs[] = {
      {"keypad enter", [](testing_support::HeadlessWorld& w) { w.keyDown(engine::KeyCode::KEY_KP_ENTER); },
       [](testing_support::HeadlessWorld& w) { w.keyUp(engine::KeyCode::KEY_KP_ENTER); }},
      {"the controller's confirm",
       [](testing_support::HeadlessWorld& w) { w.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM); },
       [](testing_support::HeadlessWorld& w) { w.controllerKeyUp(engine::ControllerKey::BUTTON_CONFIRM); }},
      {"a touch", [](testing_support::HeadlessWorld& w) { w.touchBegan(0, engine::Vec2(600.f, 300.f)); },
       [](testing_support::HeadlessWorld& w) { w.touchEnded(0, engine::Vec2(600.f, 300.f)); }},
  };
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.what);
    _CPlotDialog* dialog = open(2);
    ASSERT_NE(dialog, nullptr);
    input.hold(world);
    EXPECT_FLOAT_EQ(dialog->getSpeed(), 3.f);
    // The first panel was made at speed 1: its text starts after 1.2 s. From
    // then on three characters a step, and 0.4 / 3 s to the next talk, whose
    // panel is made at speed 3: its text starts after 0.4 s.
    std::vector<std::pair<float, std::string>> upper = watch(1.9f, [this] { return text("left_up"); });
    expectChanges(upper, {{1.2f, "xyz"}, {1.3f, "xyz123"}, {1.433f, ""}, {1.833f, "ok"}});
    // The lower band: "ab " in one step, the break a third of 0.5 s, then the
    // last page; the talk's end and the fade a third of theirs.
    std::vector<std::pair<float, std::string>> lower = watch(1.2f, [this] { return text("right_un"); });
    expectChanges(lower, {{0.467f, "ab "}, {0.733f, kNiHao}, {0.983f, kClosed}});
    input.release(world);
  }
}

TEST_F(PlotDialog, LettingGoTypesOneAStepAgainAndARedoubleOfZeroOrLessIsNoSpeedUp) {
  _CPlotDialog* dialog = open(2);
  ASSERT_NE(dialog, nullptr);
  world.keyDown(engine::KeyCode::KEY_KP_ENTER);
  auto letGo = [this](float t) {
    if (t > 1.24f && t < 1.26f) world.keyUp(engine::KeyCode::KEY_KP_ENTER);
  };
  expectChanges(watch(1.65f, [this] { return text(); }, letGo),
                {{1.2f, "xyz"}, {1.3f, "xyz1"}, {1.4f, "xyz12"}, {1.5f, "xyz123"}});
  EXPECT_FLOAT_EQ(dialog->getSpeed(), 1.f);
  for (float redouble : {0.f, -2.f}) {
    CTPlotManager::instance()->m_speed_redouble = redouble;
    world.keyDown(engine::KeyCode::KEY_KP_ENTER);
    EXPECT_FLOAT_EQ(dialog->getSpeed(), 1.f) << redouble;
    world.keyUp(engine::KeyCode::KEY_KP_ENTER);
  }
}

TEST_F(PlotDialog, BackTheControllersBackAndTheSkipButtonEndItAtOnceAndGiveTheTimeScaleBack) {
  struct Way {
    const char* what;
    std::function<void(testing_support::HeadlessWorld&)> end;
  } ways[] = {
      {"back", [](testing_support::HeadlessWorld& w) { w.pressKey(engine::KeyCode::KEY_BACK); }},
      {"the controller's back",
       [](testing_support::HeadlessWorld& w) { w.controllerKeyDown(engine::ControllerKey::BUTTON_BACK); }},
      // The skip figure stands at the bottom middle of the screen.
      {"the skip button", [](testing_support::HeadlessWorld& w) { w.tap(engine::Vec2(400.f, 75.f)); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    scheduler()->setTimeScale(0.5f);  // a skill's bullet time
    ASSERT_NE(open(1), nullptr);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.f) << "the dialogue runs at normal speed";
    world.stepSeconds(1.25f);
    ASSERT_EQ(text(), "a");
    const float before = drift();
    world.step(4);
    EXPECT_EQ(drift(), before) << "the battle holds while the dialogue is open";
    // The pause button does nothing while the dialogue holds the battle.
    battle->_menu(nullptr);
    EXPECT_TRUE(flow.of("pause").empty());
    way.end(world);
    EXPECT_EQ(text(), kClosed);
    EXPECT_FALSE(battle->isPaused());
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
    EXPECT_TRUE(flow.of("pause").empty()) << "the battle's own back key never heard it";
    world.step(4);
    EXPECT_GT(drift(), before);
    world.controllerKeyUp(engine::ControllerKey::BUTTON_BACK);
  }
}

TEST_F(PlotDialog, ATalkReplacesTheOneOfItsBandAndTheOtherBandStaysBehindTheDim) {
  _CPlotDialog* dialog = open(2);
  ASSERT_NE(dialog, nullptr);
  auto named = [dialog](const char* kind) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : dialog->getChildren())
      if (child->getName() == kind) found.push_back(child);
    return found;
  };
  // "xyz123" ends at 1.7 s; the second upper talk's panel follows 0.4 s later.
  world.stepSeconds(2.15f);
  ASSERT_EQ(named("left_up").size(), 1u);
  EXPECT_EQ(text("left_up"), "") << "the first talk's panel is gone";
  EXPECT_EQ(named("left_up")[0]->getLocalZOrder(), 1);
  // "ok" ends at 3.4 s; the lower talk follows at 3.8 s.
  world.stepSeconds(1.7f);
  ASSERT_EQ(named("left_up").size(), 1u);
  ASSERT_EQ(named("right_un").size(), 1u);
  EXPECT_EQ(text("left_up"), "ok");
  EXPECT_EQ(named("left_up")[0]->getLocalZOrder(), -1) << "dimmed behind the dark layer";
  EXPECT_EQ(named("right_un")[0]->getLocalZOrder(), 1);
  EXPECT_FLOAT_EQ(named("right_un")[0]->getPositionY(), 150.f);
  EXPECT_FLOAT_EQ(named("left_up")[0]->getPositionY(), 350.f);
}

TEST_F(PlotDialog, ATalkWithoutRecordIsPassedOver) {
  testing_support::LogCapture log;
  ASSERT_NE(open(3), nullptr);
  EXPECT_TRUE(log.contains("talk 99"));
  world.stepSeconds(1.35f);
  EXPECT_EQ(text(), "ok");
}

TEST_F(PlotDialog, APlotAskedWhileOneIsShownFollowsItAndAnEndRunsOnce) {
  _CPlotDialog* first = open(5);
  ASSERT_NE(first, nullptr);
  battle->usePlot(1);
  EXPECT_EQ(shown(), first) << "one dialogue at a time";
  first->end();
  first->end();
  _CPlotDialog* second = shown();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(battle->isPaused()) << "the second end of the first resumed nothing";
  second->end();
  EXPECT_EQ(shown(), nullptr);
  EXPECT_FALSE(battle->isPaused());
}

class PlotCommand : public BattleFixture {};

TEST_F(PlotCommand, ALevelsPlotCommandOpensTheDialogueAndTheScriptGoesOnAfterIt) {
  writePlots(world);
  writeLevel(0, "delayTime(0.1)plot(1)delayTime(0.5)end()", "");
  enter(FightHero::make(100));
  battle->m_realPlots = true;
  world.stepSeconds(0.2f);
  auto shown = [this] { return battle->getFightUI()->getChildByName(_CPlotDialog::kName); };
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(battle->m_plots, std::vector<unsigned>{1});
  EXPECT_TRUE(battle->isPaused());
  world.stepSeconds(2.f);
  EXPECT_EQ(battle->m_completions, 0) << "the script waits behind the dialogue";
  world.pressKey(engine::KeyCode::KEY_BACK);
  EXPECT_EQ(shown(), nullptr);
  EXPECT_FALSE(battle->isPaused());
  world.stepSeconds(4.f);
  EXPECT_EQ(battle->m_completions, 1);
}

}  // namespace
