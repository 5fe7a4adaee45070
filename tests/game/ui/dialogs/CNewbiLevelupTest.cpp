// The guided level-up over a battle that records what the guide asks of it:
// the pause while it shows, each effect entry of its record, and the ways it
// closes, with listeners behind it standing for the battle's own.

#include "game/ui/dialogs/CNewbiLevelup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/NewbieTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/ui/dialogs/INewbieGuideBattle.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Vec2;

namespace {

class RecordingBattle : public INewbieGuideBattle {
 public:
  void pauseBattle() override { calls.push_back("pause"); }
  void resumeBattle() override { calls.push_back("resume"); }
  void fillEnergy() override { calls.push_back("energy"); }
  void readyAwake() override { calls.push_back("awake"); }
  void stopSteering() override { calls.push_back("stop"); }
  std::vector<std::string> calls;
};

class Guide : public ::testing::Test {
 protected:
  Guide() {
    setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
    // Pictures of sizes of their own, so that each can be told apart.
    picture("guide.png", 200, 100);
    picture("words.png", 120, 30);
    picture("newbie/2/arrows.png", 40, 20);
    picture("newbie/2/hand.png", 30, 34);
    picture("newbie/2/touch.png", 64, 64);
    picture("market2.png", 50, 50);
    picture("market7.png", 60, 60);
    picture("backlayer.png", 8, 8);
    scene = engine::Scene::create();
    world.run(scene);
    behindTouch = engine::EventListenerTouchOneByOne::create();
    behindTouch->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++touchesBehind, true; };
    behindKeys = engine::EventListenerKeyboard::create();
    behindKeys->onKeyPressed = [this](engine::KeyCode, engine::Event* e) { keysBehind += !e->isStopped(); };
    behindPad = engine::EventListenerController::create();
    behindPad->onKeyDown = [this](engine::Controller*, int, engine::Event* e) { keysBehind += !e->isStopped(); };
    engine::EventDispatcher* dispatcher = scene->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(behindTouch.get(), 10);
    dispatcher->addEventListenerWithFixedPriority(behindKeys.get(), 10);
    dispatcher->addEventListenerWithFixedPriority(behindPad.get(), 10);
  }
  ~Guide() override {
    engine::EventDispatcher* dispatcher = scene->getEventDispatcher();
    for (engine::EventListener* l :
         {static_cast<engine::EventListener*>(behindTouch.get()), static_cast<engine::EventListener*>(behindKeys.get()),
          static_cast<engine::EventListener*>(behindPad.get())})
      dispatcher->removeEventListener(l);
    resetSingletons();
  }

  void picture(const std::string& name, int w, int h) {
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(size_t(w) * size_t(h) * 4, 255);
    image.savePng(world.writeContent(name, ""));
  }

  // A guide of a new record on the stage.
  CNewbiLevelup* show(const std::string& texture, const std::string& effects) {
    ++m_id;
    const std::string file = "xml/newbie" + std::to_string(m_id) + ".xml";  // the document cache keys by path
    world.writeContent(file, "<Levelup><TID>" + std::to_string(m_id) + "</TID><TextureFilePath>" + texture +
                                 "</TextureFilePath><expsEffectList>" + effects + "</expsEffectList></Levelup>");
    CTNewbieManager::instance()->loadXml(file);
    CNewbiLevelup* guide = CNewbiLevelup::create(m_id, &battle);
    if (guide) scene->addChild(guide, CNewbiLevelup::kZOrder);
    world.step();
    return guide;
  }

  // The children of the guide whose picture has that size.
  static std::vector<engine::Node*> sized(const engine::Node* guide, float w, float h) {
    std::vector<engine::Node*> out;
    for (engine::Node* child : guide->getChildren())
      if (child->getContentSize() == engine::Size(w, h)) out.push_back(child);
    return out;
  }

  bool open(const CNewbiLevelup* guide) const { return guide->getParent() == scene; }

  RecordingBattle battle;  // outlives the world, whose end takes the guides off the stage
  testing_support::HeadlessWorld world;
  engine::Scene* scene = nullptr;
  engine::RefPtr<engine::EventListenerTouchOneByOne> behindTouch;
  engine::RefPtr<engine::EventListenerKeyboard> behindKeys;
  engine::RefPtr<engine::EventListenerController> behindPad;
  int touchesBehind = 0, keysBehind = 0;
  unsigned m_id = 0;
};

TEST_F(Guide, AnIdWithoutARecordMakesNoGuideAndLeavesTheBattleRunning) {
  engine::RefPtr<CNewbiLevelup> shown(show("guide.png", ""));
  EXPECT_EQ(CNewbiLevelup::create(m_id + 1, &battle), nullptr);
  EXPECT_EQ(battle.calls, std::vector<std::string>{"pause"}) << "only the guide of the record paused it";
}

TEST_F(Guide, EachEffectEntryPutsItsPartOnTheGuide) {
  {
    SCOPED_TRACE("arrows: at the first point, turned towards the second, moving between them");
    CNewbiLevelup* guide = show("", "arrows(0.5,\"pt(560,240)pt(620,240)\")");
    ASSERT_NE(guide, nullptr);
    std::vector<engine::Node*> arrows = sized(guide, 40, 20);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->getPosition(), Vec2(560, 240));
    EXPECT_FLOAT_EQ(arrows[0]->getRotation(), 90.f);
    world.stepSeconds(0.5f);
    EXPECT_NEAR(arrows[0]->getPositionX(), 560.f, 3.f) << "first back to the first point";
    world.stepSeconds(0.5f);
    EXPECT_NEAR(arrows[0]->getPositionX(), 620.f, 3.f);
    EXPECT_NE(guide->getChildByName("ColorBlack"), nullptr) << "no target: the battle is dimmed";
    guide->removeFromParent();
  }
  {
    SCOPED_TRACE("a drawn hand runs its path and back; with no points it stays at the centre");
    CNewbiLevelup* guide = show("", "hand_drawn(1.0,\"pt(300,240)pt(500,300)\")hand_drawn(1.0,\"\")");
    ASSERT_NE(guide, nullptr);
    std::vector<engine::Node*> hands = sized(guide, 30, 34);
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_NEAR(hands[0]->getPositionX(), 300.f, 5.f) << "one frame along its path";
    EXPECT_EQ(hands[1]->getPosition(), Vec2(400, 240));
    world.stepSeconds(1.f);
    EXPECT_NEAR(hands[0]->getPositionX(), 500.f, 3.f);
    world.stepSeconds(1.f);
    EXPECT_NEAR(hands[0]->getPositionX(), 300.f, 3.f);
    EXPECT_EQ(hands[1]->getPosition(), Vec2(400, 240));
    guide->removeFromParent();
  }
  {
    SCOPED_TRACE("a picture at its point above the cover, a pulsing touch mark, an unknown entry");
    CNewbiLevelup* guide = show("", "texture(400,380,words.png)touch_end(740,60)sparkle(1,2)");
    ASSERT_NE(guide, nullptr);
    std::vector<engine::Node*> words = sized(guide, 120, 30);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->getPosition(), Vec2(400, 380));
    EXPECT_EQ(words[0]->getLocalZOrder(), 100);
    std::vector<engine::Node*> marks = sized(guide, 64, 64);
    ASSERT_EQ(marks.size(), 1u);
    world.stepSeconds(0.5f);
    EXPECT_NEAR(marks[0]->getOpacity(), 192, 4);
    world.stepSeconds(0.2f);
    EXPECT_NEAR(marks[0]->getScale(), 1.f, 0.01f);
    EXPECT_EQ(guide->getChildrenCount(), 3u) << "the words, the mark and the dimming; nothing for the unknown";
    guide->removeFromParent();
  }
  {
    SCOPED_TRACE("the gauges");
    battle.calls.clear();
    CNewbiLevelup* guide = show("", "en_max()awake_max()");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"pause", "energy", "awake"}));
  }
}

TEST_F(Guide, TheTouchPanelCutsAHoleAroundItsTarget) {
  CNewbiLevelup* guide = show("", "touch_panel(740,60,100)");
  ASSERT_NE(guide, nullptr);
  engine::Node* panel = guide->getChildByName(CNewbiLevelup::kTarget);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getLocalZOrder(), -1);
  EXPECT_EQ(guide->getChildByName("ColorBlack"), nullptr);
  engine::Node* target = panel->getChildByName(CNewbiLevelup::kTarget);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->getContentSize(), engine::Size(96, 96));
  EXPECT_EQ(target->getPosition(), Vec2(692, 12)) << "centred on the target point";
  // The hole's stencil and the glow are fitted to the side: 100 / 50 and 100 / 60.
  std::vector<engine::Node*> glows = sized(panel, 60, 60);
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_NEAR(glows[0]->getScale(), 100.f / 60.f, 1e-4f);
  EXPECT_EQ(glows[0]->getPosition(), Vec2(740, 60));
  world.stepSeconds(0.3f);
  EXPECT_EQ(glows[0]->getOpacity(), 255);
}

// One way of answering a guide.
struct CloseCase {
  const char* what;
  const char* texture;
  const char* effects;
  const char* input;  // "tap in", "tap out", "enter", "confirm", "back"
  bool closes;
  int touchesBehind;
  int keysBehind;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class GuideClosing : public Guide, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(GuideClosing, TheGuideClosesOnlyByItsWayAndResumesTheBattle) {
  const CloseCase& c = GetParam();
  engine::RefPtr<CNewbiLevelup> guide(show(c.texture, c.effects));
  ASSERT_NE(guide, nullptr);
  const std::string input = c.input;
  if (input == "tap in") world.tap(Vec2(740, 60));
  if (input == "tap out") world.tap(Vec2(200, 300));
  if (input == "enter") world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  if (input == "confirm") world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  if (input == "back") world.pressKey(engine::KeyCode::KEY_BACK);
  world.step();
  EXPECT_EQ(open(guide.get()), !c.closes);
  const std::vector<std::string> closed{"pause", "resume", "stop"};
  EXPECT_EQ(battle.calls, c.closes ? closed : std::vector<std::string>{"pause"});
  EXPECT_EQ(touchesBehind, c.touchesBehind);
  EXPECT_EQ(keysBehind, c.keysBehind);
}

constexpr const char* kPanel = "touch_panel(740,60,100)";
INSTANTIATE_TEST_SUITE_P(
    Ways, GuideClosing,
    ::testing::Values(
        CloseCase{"picture: a tap anywhere closes, the paused battle hears it too", "guide.png", "", "tap out", true, 1,
                  0},
        CloseCase{"picture: Enter closes and is kept from the battle", "guide.png", "", "enter", true, 0, 0},
        CloseCase{"picture: controller confirm too", "guide.png", "", "confirm", true, 0, 0},
        CloseCase{"picture: back does nothing", "guide.png", "", "back", false, 0, 1},
        CloseCase{"target: a tap on it closes and presses the button under it", "", kPanel, "tap in", true, 1, 0},
        CloseCase{"target: a tap beside it reaches the battle, the guide stays", "", kPanel, "tap out", false, 1, 0},
        CloseCase{"target: Enter closes and goes on to the battle", "", kPanel, "enter", true, 0, 1},
        CloseCase{"picture and target: a tap beside the target stays", "guide.png", kPanel, "tap out", false, 1, 0},
        CloseCase{"picture and target: Enter closes, kept from the battle", "guide.png", kPanel, "enter", true, 0, 0},
        CloseCase{"neither: a tap still closes", "", "arrows(0.5,\"pt(1,1)pt(2,2)\")", "tap out", true, 1, 0},
        CloseCase{"neither: Enter still closes", "", "", "enter", true, 0, 0}));

}  // namespace
