// The tutorial drawn in a real window (OpenGL ES 2 under a private Xvfb) at
// the game's default 960 x 540: the overlay over the dragon screen (the whole
// screen dark but its hole), the opening story's scroll, and a guided level-up
// with its lit touch target. Each frame is compared with the same screen with
// the tutorial piece hidden; the frames are written as "overlay.png",
// "overlay_hidden.png", "story.png", "guide.png" and "guide_hidden.png" in
// the test's folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/AppDelegate.h"
#include "game/app/GameApplication.h"
#include "game/data/ScreenInfo.h"
#include "game/ui/dialogs/CNewbiLevelup.h"
#include "game/ui/dialogs/INewbieGuideBattle.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "game/ui/tutorial/CNewbieStory.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/xvfb/GameWindow.h"
#include "tests/support/xvfb/XvfbDisplay.h"

namespace {

constexpr int kWidth = 960, kHeight = 540;

// Mean brightness (0 to 255) of an area of a frame, in window pixels from the lower left.
double brightness(const engine::Image& image, const xvfb::Area& area) {
  engine::Image black = image;
  std::fill(black.rgba.begin(), black.rgba.end(), 0);
  return xvfb::difference(image, black, area);
}

class NoBattle : public INewbieGuideBattle {
 public:
  void pauseBattle() override {}
  void resumeBattle() override {}
  void fillEnergy() override {}
  void readyAwake() override {}
  void stopSteering() override {}
};

// One window for all the cases (a second GL window in one process draws nothing).
class TutorialPictures : public front_end_test::FrontEnd {
 protected:
  static void SetUpTestSuite() {
    window = new xvfb::GameWindow();
    opened = display.ok() && window->open("tutorial pictures", kWidth, kHeight);
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(display.ok()) << display.error();
    ASSERT_TRUE(opened) << window->error();
    window->attach();
    freshProfile();
  }
  void TearDown() override {
    world.director()->end();
    app.reset();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
  }

  // The game as the desktop host starts it (its own design size for the window).
  void launch(int tutorialStatus) {
    GameLaunch options;
    options.tutorialStatus = tutorialStatus;
    app = std::make_unique<AppDelegate>(options);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
  }
  // Steps until the running scene's only layer is a T, at most the seconds given.
  template <class T>
  T* stepUntilShowing(float seconds) {
    for (float t = 0.f; t < seconds; t += world.frameInterval()) {
      if (T* layer = showing<T>()) return layer;
      world.step();
    }
    return showing<T>();
  }
  // The frame with the node shown, then hidden (written under both names).
  std::pair<engine::Image, engine::Image> shownAndHidden(engine::Node* node, const std::string& name) {
    world.step();
    engine::Image shown = window->frame(name + ".png");
    node->setVisible(false);
    world.step();
    engine::Image hidden = window->frame(name + "_hidden.png");
    node->setVisible(true);
    return {shown, hidden};
  }

  static xvfb::XvfbDisplay display;
  static xvfb::GameWindow* window;
  static bool opened;
  NoBattle battle;
  std::unique_ptr<AppDelegate> app;
};

xvfb::XvfbDisplay TutorialPictures::display;
xvfb::GameWindow* TutorialPictures::window = nullptr;
bool TutorialPictures::opened = false;

TEST_F(TutorialPictures, TheOverlayDarkensTheDragonScreenAndItsLivePreviewButNotItsHole) {
  launch(2);
  world.stepSeconds(5.f);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);  // the title leads to the guided screen
  CDragLevelup* screen = stepUntilShowing<CDragLevelup>(5.f);
  ASSERT_NE(screen, nullptr);
  auto* overlay = dynamic_cast<CNewbiUI*>(screen->getChildByTag(CNewbiUI::kTag));
  ASSERT_NE(overlay, nullptr);
  // Window pixels: the live preview at the upper left (a clipping window of its
  // own), the clouds at the lower right, the dragon's card.
  const xvfb::Area preview{300, 200, 460, 300}, clouds{600, 100, 680, 140}, card{680, 280, 780, 360};
  auto expectCovered = [&](const engine::Image& shown, const engine::Image& hidden, const xvfb::Area& area,
                           const char* what) {
    EXPECT_LT(brightness(shown, area), 0.5 * brightness(hidden, area)) << what << " is not covered";
  };
  // The first line typed, the hole stands over the dragon's card.
  for (float t = 0.f; t < 30.f && overlay->getMask()->getPosition().x > 800.f; t += world.frameInterval())
    world.step();
  ASSERT_LT(overlay->getMask()->getPosition().x, 800.f) << "the hole was never placed";
  world.stepSeconds(2.f);
  {
    auto [shown, hidden] = shownAndHidden(overlay, "overlay");
    ASSERT_EQ(shown.width, kWidth);
    expectCovered(shown, hidden, preview, "the live preview");
    expectCovered(shown, hidden, clouds, "the clouds");
    EXPECT_GT(brightness(shown, card), 0.9 * brightness(hidden, card)) << "the hole is covered";
  }
  // The screen's demonstration reports; while the next line is typed the hole is off screen.
  for (float t = 0.f; t < 10.f && overlay->getDialogStep() < 2; t += world.frameInterval()) world.step();
  ASSERT_EQ(overlay->getDialogStep(), 2);
  world.stepSeconds(1.f);
  ASSERT_GT(overlay->getMask()->getPosition().x, 800.f);
  {
    auto [shown, hidden] = shownAndHidden(overlay, "overlay_talk");
    expectCovered(shown, hidden, preview, "the live preview");
    expectCovered(shown, hidden, clouds, "the clouds");
    expectCovered(shown, hidden, card, "the card");
  }
  // Then the hole over the upgrade button.
  for (float t = 0.f; t < 30.f && overlay->getMask()->getPosition().x > 800.f; t += world.frameInterval())
    world.step();
  ASSERT_LT(overlay->getMask()->getPosition().x, 800.f) << "the second hole was never placed";
  world.stepSeconds(2.f);
  {
    auto [shown, hidden] = shownAndHidden(overlay, "overlay_upgrade");
    expectCovered(shown, hidden, preview, "the live preview");
    expectCovered(shown, hidden, clouds, "the clouds");
    expectCovered(shown, hidden, card, "the card");
  }
}

TEST_F(TutorialPictures, BeforeItsFirstHoleTheOverlayDarkensTheWholeStageMap) {
  launch(4);
  world.stepSeconds(5.f);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  ui_StageSelect* screen = stepUntilShowing<ui_StageSelect>(5.f);
  ASSERT_NE(screen, nullptr);
  auto* overlay = dynamic_cast<CNewbiUI*>(screen->getChildByTag(CNewbiUI::kTag));
  ASSERT_NE(overlay, nullptr);
  world.stepSeconds(3.f);
  ASSERT_GT(overlay->getMask()->getPosition().x, 800.f) << "the hole is still waiting off screen";
  auto [shown, hidden] = shownAndHidden(overlay, "overlay_stages");
  // Window pixels: both lower corners and the sky right of the middle.
  for (const xvfb::Area& area : {xvfb::Area{10, 10, 90, 90}, xvfb::Area{870, 10, 950, 90}, xvfb::Area{560, 260, 700, 320}})
    EXPECT_LT(brightness(shown, area), 0.5 * brightness(hidden, area)) << area.x0 << "," << area.y0 << " is not covered";
}

TEST_F(TutorialPictures, TheStoryScrollsItsTextInsideItsWindow) {
  launch(-1);
  world.stepSeconds(5.f);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  CNewbieStory* story = stepUntilShowing<CNewbieStory>(5.f);
  ASSERT_NE(story, nullptr) << "a new profile's title leads to the story";
  world.stepSeconds(1.f);
  const engine::Image early = window->frame("story_early.png");
  world.stepSeconds(8.f);
  const engine::Image later = window->frame("story.png");
  ASSERT_EQ(later.width, kWidth);
  // The text window in the middle shows the scrolling text; the guide art below stays.
  const xvfb::Area text{330, 240, 630, 400};
  EXPECT_GT(xvfb::difference(later, early, text), 3.0) << "the text does not move";
  EXPECT_GT(brightness(later, text), 30.0);
}

TEST_F(TutorialPictures, AGuideWithATouchTargetDarkensAllButItsTarget) {
  const engine::Size visible = world.director()->getVisibleSize();
  setScreenInfo(SScreenInfo{800.f, 480.f, visible.width, visible.height});  // as the launch sets it
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(230, 230, 230, 255)));
  world.run(scene);
  CNewbiLevelup* guide = CNewbiLevelup::create(3, &battle);  // the skill button's guide: a touch target
  ASSERT_NE(guide, nullptr);
  scene->addChild(guide, CNewbiLevelup::kZOrder);
  world.stepSeconds(1.f);
  auto [shown, hidden] = shownAndHidden(guide, "guide");
  const float toPixels = kWidth / visible.width;
  // The table's target, placed on the visible screen, 100 wide.
  const engine::Node* panel = guide->getChildByName("touch_panel");
  ASSERT_NE(panel, nullptr);
  const engine::Node* lit = panel->getChildByName("touch_panel");
  ASSERT_NE(lit, nullptr);
  const engine::Vec2 centre = lit->convertToWorldSpace(
      engine::Vec2(lit->getContentSize().width * 0.5f, lit->getContentSize().height * 0.5f));
  const int tx = int(centre.x * toPixels), ty = int(centre.y * toPixels);
  const xvfb::Area target{tx - 20, ty - 20, tx + 20, ty + 20};
  const xvfb::Area away{100, 300, 300, 450};
  EXPECT_LT(brightness(shown, away), 0.6 * brightness(hidden, away)) << "the battle is not dimmed";
  EXPECT_GT(brightness(shown, target), 0.9 * brightness(hidden, target)) << "the target is covered";
}

}  // namespace
