// The dragon screen: its pages and what they show, unlocking, riding, the
// upgrade entry, leaving, and its keys, controller and touch.

#include <gtest/gtest.h>

#include "engine/input/KeyCodes.h"
#include "engine/text/LabelAtlas.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/dialogs/CLevelupUI.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "tests/game/ui/screens/DragLevelupFixture.h"

using engine::KeyCode;
namespace ck = engine::ControllerKey;

namespace front_end_test {
namespace {

// Indexed by page, which is the dragon's TID minus one. Don't match them by picture name: page 1,
// called the thunder dragon below, shows icedragon.png, and page 2, the ice dragon, shows
// lightingdragon.png.
const char* const kTitles[] = {"firedragon.png", "icedragon.png", "lightingdragon.png", "darkdragon.png"};

// Searches the screen's direct children and gives null when no upgrade dialog is up. The tests
// call it afresh each time rather than keep the pointer, because the dialog may have been removed
// in between.
CLevelupUI* dialogOf(const CDragLevelup* screen) {
  for (engine::Node* child : screen->getChildren())
    if (auto* dialog = dynamic_cast<CLevelupUI*>(child)) return dialog;
  return nullptr;
}

TEST_F(DragonScreen, OpensOnTheRiddenDragonsPageWithItsTitleArrowsAndLocks) {
  struct Case {
    unsigned ridden;
    int page;
    bool left, right;
  } cases[] = {{1, 0, false, true}, {2, 1, true, true}, {3, 2, true, true}, {4, 3, true, false}};
  for (const Case& c : cases) {
    freshProfile();
    // Dragon 1 needs no gift: the fresh profile is expected to own and ride it already.
    if (c.ridden != 1) own(c.ridden, true);
    open();
    SCOPED_TRACE(c.ridden);
    EXPECT_EQ(page(), c.page);
    EXPECT_EQ(screen->getCurrentHeroId(), c.page + 1);
    EXPECT_TRUE(shows(screen->getTitle(), kTitles[c.page]));
    EXPECT_EQ(screen->getLeftArrow()->isVisible(), c.left);
    EXPECT_EQ(screen->getRightArrow()->isVisible(), c.right);
    EXPECT_FALSE(screen->currentHeroLocked());
    // Pages of dragons the player lacks carry a lock; the first page never does.
    for (int p = 0; p < CDragLevelup::kPageCount; ++p) {
      // With dragon 3 ridden the player has dragons 1 and 3, so pages 1 and 3 carry a lock and
      // pages 0 and 2 do not.
      engine::Node* lock = screen->getPagePicture(p)->getChildByName("lockbutton");
      EXPECT_EQ(lock != nullptr, p != 0 && p != c.page) << p;
    }
    // Only the shown dragon's window is open.
    for (int t = 1; t <= CDragLevelup::kPageCount; ++t)
      EXPECT_EQ(screen->getFrame(t)->getParent()->isVisible(), t == c.page + 1) << t;
  }
}

TEST_F(DragonScreen, TheArrowsAndWindowsFollowTheFrameClass) {
  struct Case {
    engine::Size frame;
    engine::ResolutionPolicy policy;
    bool small;  // class P or narrow
  } cases[] = {{{800, 480}, engine::ResolutionPolicy::FIXED_HEIGHT, false},
               {{960, 640}, engine::ResolutionPolicy::FIXED_WIDTH, true},
               {{1024, 768}, engine::ResolutionPolicy::FIXED_WIDTH, true},
               {{1280, 800}, engine::ResolutionPolicy::FIXED_WIDTH, false}};
  for (const Case& c : cases) {
    // Frame size and policy must be set before open(), because the expected positions derive from
    // the visible size they produce.
    world.director()->setFrameSize(c.frame);
    world.director()->setDesignResolutionSize(800, 480, c.policy);
    open();
    const engine::Size v = world.director()->getVisibleSize();
    SCOPED_TRACE(c.frame.width);
    EXPECT_EQ(screen->getRightArrow()->getPosition(), engine::Vec2(v.width - 15, v.height / 2));
    // On a visible width of 800 the left arrow stands at x = 530 on the small frames and at x =
    // 460 on the others.
    EXPECT_EQ(screen->getLeftArrow()->getPosition(),
              c.small ? engine::Vec2(v.width - 270, v.height / 2) : engine::Vec2(v.width / 2 + 60, v.height / 2));
    const engine::Node* window = screen->getFrame(1)->getParent();
    // The casts drop the fraction, so the window sits on whole units. For a visible size of 800 x
    // 480 this gives 200 + 22 - 220 = 2 and 240 + 55 - 150 = 145.
    EXPECT_EQ(window->getPosition(), engine::Vec2(static_cast<float>(static_cast<int>(v.width / 4 + 22 - 220)),
                                                  static_cast<float>(static_cast<int>(v.height / 2 + 55 - 150))));
    const engine::Size fs = screen->getFrame(1)->getContentSize();
    // The window's own picture sits 28 up, and 17 right on the small frames.
    bool found = false;
    // The picture has no name or getter, so it is found by elimination: an unnamed sprite that is
    // not the frame. The battle preview in the same parent has a name and is passed over.
    for (const engine::Node* child : window->getChildren())
      if (child != screen->getFrame(1) && child->getName().empty() && dynamic_cast<const engine::Sprite*>(child)) {
        EXPECT_EQ(child->getPosition(), engine::Vec2(fs.width / 2 + (c.small ? 17 : 0), fs.height / 2 + 28));
        found = true;
      }
    // Without this the loop could match no child and the position would go unchecked.
    EXPECT_TRUE(found);
    world.run(engine::Scene::create());
  }
}

TEST_F(DragonScreen, ALockedPageShowsItsPriceAndAnOwnedOneItsRidingState) {
  // Dragon 3 is given before the screen opens, so that page 1 is locked and page 2 is not, and two
  // turns to the right show both states.
  own(3);
  open();
  screen->ChangeDragonPicRight();  // the thunder dragon: not owned
  settle();
  EXPECT_TRUE(screen->currentHeroLocked());
  EXPECT_TRUE(screen->getPriceLabel()->isVisible());
  EXPECT_EQ(screen->getPriceLabel()->getString(), "3000");
  EXPECT_TRUE(screen->getPriceIcon()->isVisible());
  EXPECT_FALSE(screen->getRidingWord()->isVisible());
  EXPECT_TRUE(shows(screen->getRideButton(), "mailbutton2.png"));
  EXPECT_EQ(screen->getInfoLabel()->getString(), "Its bolts pierce every enemy in line.");

  screen->ChangeDragonPicRight();  // the ice dragon: owned, not ridden
  settle();
  EXPECT_FALSE(screen->currentHeroLocked());
  EXPECT_FALSE(screen->getPriceLabel()->isVisible());
  EXPECT_FALSE(screen->getPriceIcon()->isVisible());
  EXPECT_TRUE(shows(screen->getRidingWord(), "notridingword.png"));
  EXPECT_TRUE(shows(screen->getRideButton(), "mailbutton.png"));
  EXPECT_FALSE(screen->getPagePicture(2)->getChildByName("ridingword2")->isVisible());
  EXPECT_TRUE(shows(screen->getInfoPicture(), "dragon/levelinfo_i.png"));
}

// The prices are tested at the edge: 3000 crystals buy the dragon and leave 0, 2999 are one short
// and stay untouched, and 99999 leave 96999.
TEST_F(DragonScreen, UnlockingTakesExactlyThePriceOrNothing) {
  struct Case {
    unsigned crystals;
    bool unlocked;
    unsigned left;
  } cases[] = {{3000, true, 0}, {2999, false, 2999}, {99999, true, 96999}};
  for (const Case& c : cases) {
    freshProfile();
    user()->setCrystal(c.crystals);
    open();
    screen->ChangeDragonPicRight();
    settle();
    SCOPED_TRACE(c.crystals);
    screen->unlock2(nullptr);
    EXPECT_EQ(user()->findHeroWithTID(2) != nullptr, c.unlocked);
    EXPECT_EQ(user()->getCrystal(), c.left);
    // Both branches come to the amount left, so the label must follow the balance after a purchase
    // and stay as it was after a refusal.
    EXPECT_EQ(screen->getCrystalLabel()->getString(), std::to_string(c.crystals == c.left ? c.crystals : c.left));
    EXPECT_EQ(screen->currentHeroLocked(), !c.unlocked);
    EXPECT_EQ(screen->getStamp(CDragLevelup::UNLOCK_STAMP, 0)->isVisible(), c.unlocked);
    // A refusal has nothing more to show; what follows checks the bought dragon's look and that
    // the purchase outlives a reload of the profile.
    if (!c.unlocked) continue;
    EXPECT_TRUE(shows(screen->getRidingWord(), "notridingword.png"));
    EXPECT_TRUE(shows(screen->getRideButton(), "mailbutton.png"));
    restartProfile();  // saved
    EXPECT_NE(user()->findHeroWithTID(2), nullptr);
    EXPECT_EQ(user()->getCrystal(), c.left);
    world.run(engine::Scene::create());
  }
}

TEST_F(DragonScreen, RidingMakesTheDragonTheEquippedOneAndAnUnownedOneChangesNothing) {
  own(2);
  open();
  screen->ChangeDragonPicRight();
  settle();
  screen->equipButton();
  EXPECT_EQ(user()->getequipedHero()->getTid(), 2u);
  EXPECT_TRUE(shows(screen->getRidingWord(), "ridingword.png"));
  EXPECT_TRUE(screen->getPagePicture(1)->getChildByName("ridingword2")->isVisible());
  EXPECT_TRUE(screen->getStamp(CDragLevelup::RIDE_STAMP, 0)->isVisible());
  // A second ride while the stamp runs rides again but shows no second stamp.
  world.stepSeconds(0.5f);
  // The stamp is in mid-run here. A restarted stamp would begin its scaling anew, so an unchanged
  // scale right after the second ride shows that the first one is still running.
  const float scale = screen->getStamp(CDragLevelup::RIDE_STAMP, 0)->getScale();
  screen->equipButton();
  EXPECT_FLOAT_EQ(screen->getStamp(CDragLevelup::RIDE_STAMP, 0)->getScale(), scale);
  // In all 1.5 s after the first ride, by which time the stamp must have hidden itself.
  world.stepSeconds(1.f);
  EXPECT_FALSE(screen->getStamp(CDragLevelup::RIDE_STAMP, 0)->isVisible());

  screen->ChangeDragonPicRight();  // the ice dragon, not owned
  settle();
  screen->equipButton();
  EXPECT_EQ(user()->getequipedHero()->getTid(), 2u);
  // Reloading shows that the ride on dragon 2 was saved and that the refused ride on dragon 3 left
  // no trace in the profile.
  restartProfile();
  EXPECT_EQ(user()->getequipedHero()->getTid(), 2u);
}

TEST_F(DragonScreen, TheUpgradeEntryOpensTheDialogForTheDragonOrStampsALockedPage) {
  open();
  screen->openUpgrade();
  ASSERT_NE(dialogOf(screen), nullptr);
  EXPECT_EQ(dialogOf(screen)->getLocalZOrder(), CDragLevelup::kUpgradeDialogZ);
  // Removed so that the null check after the locked page's attempt can't be met by this first
  // dialog.
  dialogOf(screen)->removeFromParent();

  screen->ChangeDragonPicRight();
  settle();
  screen->openUpgrade();
  EXPECT_EQ(dialogOf(screen), nullptr);
  EXPECT_TRUE(screen->getStamp(CDragLevelup::LOCKED_STAMP, 0)->isVisible());
  EXPECT_FALSE(screen->getStamp(CDragLevelup::RIDE_STAMP, 0)->isVisible());
}

// The scene id given at opening picks the way back: 0 leads to the lobby, 1 to the map, and 7,
// which stands for no origin, keeps the screen up. Status 2 moves on to 3 only on the way to the
// lobby; from the map it stays 2, and 8 is left alone.
TEST_F(DragonScreen, BackGoesWhereTheScreenWasOpenedFromAndEndsTheDragonStep) {
  struct Case {
    int sceneId, status;
    bool lobby, map;
    int statusAfter;
  } cases[] = {{0, 2, true, false, 3}, {0, 8, true, false, 8}, {1, 2, false, true, 2}, {7, 8, false, false, 8}};
  for (const Case& c : cases) {
    freshProfile();
    open(c.sceneId, c.status);
    SCOPED_TRACE(c.sceneId);
    screen->back();
    // Checked before any frame runs: the status changes within back() itself, whereas the new
    // scene is looked for after 0.4 s.
    EXPECT_EQ(user()->getUInewbieStatus(), c.statusAfter);
    world.stepSeconds(0.4f);
    EXPECT_EQ(showing<CLobby>() != nullptr, c.lobby);
    EXPECT_EQ(showing<ui_StageSelect>() != nullptr, c.map);
    EXPECT_EQ(showing<CDragLevelup>() != nullptr, !c.lobby && !c.map);
    if (c.map) {
      EXPECT_EQ(showing<ui_StageSelect>()->getSceneId(), 0);
    }
    world.run(engine::Scene::create());
  }
}

// The keyboard and the controller drive the same actions.
TEST_F(DragonScreen, KeysAndTheControllerPageMoveTheFocusAndConfirm) {
  // One script serves both devices: press hides how a key is sent, and the numbers are that
  // device's codes in the order of the fields. The keyboard's are cast to KeyCode, so a change to
  // that enum's values has to be followed here.
  struct Keys {
    const char* what;
    std::function<void(testing_support::HeadlessWorld&, int)> press;
    int left, right, down, confirm, back;
  } devices[] = {
      {"keyboard", [](auto& w, int k) { w.pressKey(static_cast<KeyCode>(k)); }, 26, 27, 29, 35, 6},
      {"controller", [](auto& w, int k) { w.controllerKeyDown(k); }, ck::BUTTON_DPAD_LEFT, ck::BUTTON_DPAD_RIGHT,
       ck::BUTTON_DPAD_DOWN, ck::BUTTON_CONFIRM, ck::BUTTON_BACK},
  };
  for (const Keys& d : devices) {
    freshProfile();
    user()->setCrystal(5000);
    open();
    SCOPED_TRACE(d.what);
    d.press(world, d.left);  // at the first page: only the sound
    settle();
    EXPECT_EQ(page(), 0);
    // open() has already drained the effects, so this list holds just the sound of the refused
    // page turn.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
    d.press(world, d.right);
    settle();
    EXPECT_EQ(page(), 1);
    // The same key does two things in turn. The first press spends 3000 of the 5000 crystals on
    // the locked dragon; the second finds it owned and rides it.
    d.press(world, d.confirm);  // the ride button has the focus: unlock
    EXPECT_NE(user()->findHeroWithTID(2), nullptr);
    d.press(world, d.confirm);  // and now ride
    EXPECT_EQ(user()->getequipedHero()->getTid(), 2u);
    d.press(world, d.down);
    EXPECT_EQ(screen->getFocusedButton(), screen->getLevelupButton());
    // The focus mark has to move, not spread: the upgrade button's animation shows and the ride
    // button's is hidden.
    EXPECT_TRUE(screen->getLevelupButton()->getChildByName("animation")->isVisible());
    EXPECT_FALSE(screen->getRideButton()->getChildByName("animation")->isVisible());
    d.press(world, d.confirm);
    ASSERT_NE(dialogOf(screen), nullptr);
    d.press(world, d.back);  // the dialog takes it and closes
    // Gives the dialog a frame to go away before the next back key, which is meant for the screen
    // and must lead to the lobby.
    world.step();
    EXPECT_EQ(dialogOf(screen), nullptr);
    EXPECT_EQ(showing<CDragLevelup>(), screen);
    d.press(world, d.back);
    world.stepSeconds(0.4f);
    EXPECT_NE(showing<CLobby>(), nullptr);
  }
}

TEST_F(DragonScreen, TouchesWorkTheButtonsTheArrowsAndThePages) {
  user()->setCrystal(5000);
  open();
  // The right arrow pages at once.
  world.tap(centreOf(screen->getRightArrow()));
  settle();
  EXPECT_EQ(page(), 1);
  // A touch that leaves the ride button before it ends does nothing; one that stays unlocks.
  const engine::Vec2 ride = centreOf(screen->getRideButton());
  world.touchBegan(0, ride);
  // 200 units up is well off the button, so the touch ends outside it and no purchase may follow.
  world.touchMoved(0, ride + engine::Vec2(0, 200));
  world.touchEnded(0, ride + engine::Vec2(0, 200));
  EXPECT_EQ(user()->findHeroWithTID(2), nullptr);
  world.tap(ride);
  EXPECT_NE(user()->findHeroWithTID(2), nullptr);
  // A swipe over the page view turns the page back.
  const engine::Vec2 pageCentre = centreOf(screen->getPageView());
  world.touchBegan(1, pageCentre);
  // Ten moves of 15 units, with a frame after each, make a rightward drag of 150 that the page
  // view sees as a gradual swipe.
  for (int k = 1; k <= 10; ++k) {
    world.touchMoved(1, pageCentre + engine::Vec2(15.f * k, 0));
    world.step();
  }
  world.touchEnded(1, pageCentre + engine::Vec2(150, 0));
  settle();
  EXPECT_EQ(page(), 0);
  // With the focus on the upgrade button the ride button's touch does nothing.
  world.pressKey(KeyCode::KEY_DOWN_ARROW);
  // Turns to dragon 2, which is owned by now but not ridden. On page 0 the check below would prove
  // nothing, since dragon 1 is the ridden one anyway.
  world.tap(centreOf(screen->getRightArrow()));
  settle();
  world.tap(centreOf(screen->getRideButton()));
  EXPECT_EQ(user()->getequipedHero()->getTid(), 1u);
  world.tap(centreOf(screen->getLevelupButton()));
  ASSERT_NE(dialogOf(screen), nullptr);
  dialogOf(screen)->removeFromParent();
  // The hidden back button in the top-left corner leaves.
  world.tap(centreOf(screen->getBackButton()));
  world.stepSeconds(0.4f);
  EXPECT_NE(showing<CLobby>(), nullptr);
}

TEST_F(DragonScreen, TappingThePagesLockUnlocksTheDragonAndHidesTheLock) {
  user()->setCrystal(3000);
  open();
  screen->ChangeDragonPicRight();
  settle();
  // Kept across the purchase and read again below, which relies on the lock being hidden and not
  // removed from the page.
  engine::Node* lock = screen->getPagePicture(1)->getChildByName("lockbutton");
  ASSERT_NE(lock, nullptr);
  ASSERT_FALSE(lock->getChildren().empty());
  // The lock lies on no button of the screen, so the touch reaches it.
  world.tap(centreOf(lock->getChildren()[0]));
  EXPECT_NE(user()->findHeroWithTID(2), nullptr);
  EXPECT_EQ(user()->getCrystal(), 0u);
  EXPECT_FALSE(lock->isVisible());
  EXPECT_FALSE(screen->currentHeroLocked());
  EXPECT_TRUE(shows(screen->getRideButton(), "mailbutton.png"));
}

TEST_F(DragonScreen, TheTutorialOverlayRunsTheDemonstrationAndHearsTheUpgradeEntry) {
  // Status 2 is the tutorial's dragon step, in which the screen carries the overlay.
  open(0, 2);
  auto* overlay = dynamic_cast<CNewbiUI*>(screen->getChildByTag(CNewbiUI::kTag));
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->getHostCallback());
  // Calls the hook by hand, in place of the overlay, to start the demonstration; the times below
  // count from here.
  overlay->getHostCallback()();
  // A page forward after 1 s, back 0.5 s later, each turn settling in 0.3 s.
  world.stepSeconds(1.35f);
  EXPECT_EQ(page(), 1);
  world.stepSeconds(0.5f);
  EXPECT_EQ(page(), 0);
  // The overlay must not be told of the end as soon as the page is back; the call arrives within
  // the following second.
  EXPECT_EQ(overlay->getEndCalls(), 0);
  world.stepSeconds(1.f);
  EXPECT_EQ(overlay->getEndCalls(), 1);
  screen->openUpgrade();
  // The upgrade entry reports to the overlay too, on top of the demonstration's one call.
  EXPECT_EQ(overlay->getEndCalls(), 2);
}

}  // namespace
}  // namespace front_end_test
