// The dragon upgrade dialog: its value texts, prices, upgrades with and
// without enough crystals, the tutorial's free upgrade, the focus grid, closing
// and its modal input.

#include "game/ui/dialogs/CLevelupUI.h"

#include <gtest/gtest.h>

#include "engine/input/KeyCodes.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "tests/game/ui/screens/DragLevelupFixture.h"

using engine::KeyCode;
using front_end_test::DragonScreen;
namespace ck = engine::ControllerKey;

namespace {

// Attack and life print whole and skill as a percentage without its sign. Rage and awake keep one
// decimal and drop the rest: 9.99 gives 9.9, where rounding would give 10.0. The skill rows guard
// the scaling: 0.35f lies just under 0.35, so multiplying in double and cutting would give 34
// instead of 35.
TEST(LevelupValues, EachAttributeWritesItsValueAsThePanelShowsIt) {
  struct Case {
    LevelupAttribute attribute;
    float value;
    const char* text;
  } cases[] = {
      {LevelupAttribute::ATTACK, 14.f, "14"},   {LevelupAttribute::LIFE, 340.f, "340"},
      {LevelupAttribute::SKILL, 0.35f, "35"},   {LevelupAttribute::SKILL, 1.15f, "115"},
      {LevelupAttribute::SKILL, 1.f, "100"},    {LevelupAttribute::RAGE, 5.25f, "5.2"},
      {LevelupAttribute::RAGE, 9.99f, "9.9"},   {LevelupAttribute::RAGE, 12.f, "12.0"},
      {LevelupAttribute::AWAKE, 11.f, "11.0"},  {LevelupAttribute::AWAKE, 123.45f, "123.4"},
      {LevelupAttribute::AWAKE, 0.f, "0.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(levelupValueText(c.attribute, static_cast<float>(c.value)), c.text)
        << static_cast<int>(c.attribute) << " " << c.value;
}

// The result is a whole number and the fraction goes: 1234 x 0.8 is 987.2 and gives 987, while 3 x
// 0.8 is 2.4 and gives 2. A price of 0 stays 0.
TEST(LevelupValues, TheToTopPriceTakesAFifthOffInSinglePrecision) {
  const int cases[][2] = {{0, 0}, {100, 80}, {1234, 987}, {3, 2}, {99999, 79999}};
  for (const auto& c : cases) EXPECT_EQ(discountedToTopPrice(c[0]), c[1]) << c[0];
}

// Helpers for a dialog that hangs on the dragon screen as a child. The dialog pointer does not own
// it, so a test calls openDialog before any helper that reads through the pointer, and again after
// the stage or the profile has been replaced.
class LevelupDialog : public DragonScreen {
 protected:
  // The dragon screen with the upgrade dialog open for the fire dragon.
  CLevelupUI* openDialog(int status = 8) {
    // The status has to be given here, before the dialog exists: the tests that open at 2 find the
    // CNewbiUI overlay on the screen by its tag.
    open(0, status);
    screen->openUpgrade();
    world.step();
    // openUpgrade is not asked for the dialog it makes, so the dialog is found by its type among
    // the screen's children.
    for (engine::Node* child : screen->getChildren())
      if (auto* d = dynamic_cast<CLevelupUI*>(child)) dialog = d;
    // Throws away the sounds of opening, so that a later takeEffects returns only what the test
    // itself caused.
    takeEffects();
    return dialog;
  }
  // Searches the screen's children rather than testing the dialog pointer, which keeps its value
  // after the dialog has closed.
  bool dialogOpen() const {
    for (engine::Node* child : screen->getChildren())
      if (dynamic_cast<CLevelupUI*>(child)) return true;
    return false;
  }
  // Looked up on every call, since freshProfile and restartProfile can leave an earlier CHero
  // pointer out of date.
  CHero* fire() const { return user()->findHeroWithTID(1); }
  // A missing child or one that is no LabelAtlas gives "(none)", so the comparison fails with a
  // readable text instead of a crash on null.
  std::string valueOf(LevelupAttribute a, int tag) const {
    auto* label = dynamic_cast<engine::LabelAtlas*>(dialog->getPanel(a)->getChildByTag(tag));
    return label ? label->getString() : "(none)";
  }
  void tapCentreOf(const engine::Node* node) { world.tap(centreOf(node)); }

  CLevelupUI* dialog = nullptr;
};

TEST_F(LevelupDialog, EnteringFocusesAttackAndShowsTheProfilesValues) {
  ASSERT_NE(openDialog(), nullptr);
  EXPECT_EQ(dialog->getSelectedAttribute(), LevelupAttribute::ATTACK);
  EXPECT_TRUE(dialog->getPanel(LevelupAttribute::ATTACK)->getChildByName("mianbaneffect")->isVisible());
  EXPECT_FALSE(dialog->getPanel(LevelupAttribute::SKILL)->getChildByName("mianbaneffect")->isVisible());
  EXPECT_FALSE(dialog->getPanel(LevelupAttribute::AWAKE)->isVisible());
  // On a panel, tag 4 is the present value and tag 6 the value after the next level.
  EXPECT_EQ(valueOf(LevelupAttribute::ATTACK, 4), std::to_string(fire()->getHurt()));
  EXPECT_EQ(valueOf(LevelupAttribute::ATTACK, 6), std::to_string(fire()->getHurtUPfromTHeroInit()));
  EXPECT_EQ(valueOf(LevelupAttribute::RAGE, 4), oneDecimalText(fire()->getsidewalkTime()));
  EXPECT_EQ(dialog->getOneLevelPriceLabel()->getString(), std::to_string(fire()->getHurtUpToLvCrystal()));
  EXPECT_EQ(dialog->getAttributeInfo()->getString(), fire()->getHurtLvInfo());
  EXPECT_TRUE(shows(dialog->getDragonPicture(), "fireup.png"));
  // A new profile's attack is at level 1, so the mark at tag 10 has a different picture from the
  // one at tag 11.
  EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(dialog->getPanel(LevelupAttribute::ATTACK)->getChildByTag(10)),
                    "levelshow2.png"));
  EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(dialog->getPanel(LevelupAttribute::ATTACK)->getChildByTag(11)),
                    "levelshow1.png"));
}

TEST_F(LevelupDialog, AnUpgradeCostsItsPriceOrDoesNothingWhenCrystalsAreShort) {
  // The crystals are set relative to the price: extra 0 pays exactly and leaves 0, -1 is one short
  // and keeps price - 1, and 500 leaves 500.
  struct Case {
    int extra;  // crystals beyond the price
    bool raised;
  } cases[] = {{0, true}, {-1, false}, {500, true}};
  for (const Case& c : cases) {
    // Each round needs attack back at level 1, because a successful round raises it and with it
    // changes the price that is read next.
    freshProfile();
    const int price = user()->findHeroWithTID(1)->getHurtUpToLvCrystal();
    user()->setCrystal(static_cast<unsigned>(price + c.extra));
    openDialog();
    SCOPED_TRACE(c.extra);
    world.pressKey(KeyCode::KEY_KP_ENTER);
    EXPECT_EQ(fire()->getHurtLv(), c.raised ? 2 : 1);
    EXPECT_EQ(static_cast<int>(user()->getCrystal()), c.raised ? c.extra : price + c.extra);
    EXPECT_EQ(user()->getUInewbieisLevelUped(), c.raised);
    // The screen's crystal count follows the profile either way.
    EXPECT_EQ(screen->getCrystalLabel()->getString(), std::to_string(user()->getCrystal()));
    // The burst belongs to a purchase that went through; a refused one must leave the picture
    // hidden.
    EXPECT_EQ(dialog->getSuccessPicture(0)->isVisible(), c.raised);
    if (c.raised) {
      EXPECT_EQ(valueOf(LevelupAttribute::ATTACK, 4), std::to_string(fire()->getHurt()));
      EXPECT_EQ(dialog->getOneLevelPriceLabel()->getString(), std::to_string(fire()->getHurtUpToLvCrystal()));
      // From here the checks read the reloaded profile, so the level, the crystals left and the
      // tutorial flag must all have been stored by the upgrade, without the dialog being closed
      // first.
      restartProfile();  // saved at once
      EXPECT_EQ(user()->findHeroWithTID(1)->getHurtLv(), 2);
      EXPECT_EQ(static_cast<int>(user()->getCrystal()), c.extra);
      EXPECT_TRUE(user()->getUInewbieisLevelUped());
    }
    // An empty scene takes the old dialog off the stage before the next round replaces the profile
    // under it.
    world.run(engine::Scene::create());
  }
}

TEST_F(LevelupDialog, TheTutorialsUpgradeIsFreeOnlyAtItsStep) {
  // Steps 3 and 5 lie on either side of the free one, so an upgrade that comes a step early or
  // late is caught.
  struct Case {
    int step;
    bool raised;
  } cases[] = {{4, true}, {3, false}, {5, false}};
  for (const Case& c : cases) {
    freshProfile();
    // With no crystals, a raised level can only come from the free upgrade.
    user()->setCrystal(0);
    openDialog(2);
    SCOPED_TRACE(c.step);
    auto* overlay = dynamic_cast<CNewbiUI*>(screen->getChildByTag(CNewbiUI::kTag));
    ASSERT_NE(overlay, nullptr);
    overlay->setDialogStep(c.step);
    // Taken after opening, so that only the end call caused by the key is counted, whatever the
    // count was by then.
    const int before = overlay->getEndCalls();
    world.pressKey(KeyCode::KEY_KP_ENTER);
    EXPECT_EQ(fire()->getHurtLv(), c.raised ? 2 : 1);
    EXPECT_EQ(user()->getCrystal(), 0u);
    // The overlay hears every upgrade request and shows the burst on its own pictures.
    EXPECT_EQ(overlay->getEndCalls(), before + 1);
    EXPECT_EQ(overlay->getChildByName("attacklevelup1")->isVisible(), c.raised);
    EXPECT_FALSE(dialog->getSuccessPicture(0)->isVisible());
    world.run(engine::Scene::create());
  }
}

TEST_F(LevelupDialog, TheLastLevelShowsTheMaxMarksAndTakesNoMoreUpgrades) {
  // The fullest purse, so that a refusal further down can only be due to the level and not to the
  // price.
  user()->setCrystal(CUser::kCrystalMax);
  openDialog();
  // One level below the top, then the last upgrade by key.
  CHero* hero = fire();
  // Goes to the top and one level back, which works for any number of levels. The level is set
  // directly, so InitHeroAttribute follows to bring the hero's attributes in line with it.
  hero->levelUptoTopHurt();
  hero->setHurtLv(hero->getHurtLv() - 1);
  hero->InitHeroAttribute();
  ASSERT_FALSE(hero->isTopLevelHurt());
  world.pressKey(KeyCode::KEY_KP_ENTER);
  ASSERT_TRUE(hero->isTopLevelHurt());
  engine::Node* panel = dialog->getPanel(LevelupAttribute::ATTACK);
  // At the top the mark at tag 2 replaces the children at tags 4 and 5, and tag 6 holds the
  // present value because there is no next one.
  EXPECT_TRUE(panel->getChildByTag(2)->isVisible());
  EXPECT_FALSE(panel->getChildByTag(4)->isVisible());
  EXPECT_FALSE(panel->getChildByTag(5)->isVisible());
  EXPECT_EQ(valueOf(LevelupAttribute::ATTACK, 6), std::to_string(hero->getHurt()));
  EXPECT_FALSE(dialog->getOneLevelButton()->isVisible());
  EXPECT_TRUE(dialog->getDialog()->getChildByName("maxleveled1")->isVisible());
  EXPECT_FALSE(dialog->getDialog()->getChildByName("crystal")->isVisible());
  const unsigned crystals = user()->getCrystal();
  const int level = hero->getHurtLv();
  world.pressKey(KeyCode::KEY_KP_ENTER);
  // The button is hidden by now; a tap where it was must buy as little as the key does.
  tapCentreOf(dialog->getOneLevelButton());
  EXPECT_EQ(hero->getHurtLv(), level);
  EXPECT_EQ(user()->getCrystal(), crystals);
}

TEST_F(LevelupDialog, TheFocusGridSwitchesRowsAndColumns) {
  openDialog();
  using A = LevelupAttribute;
  // Attack and skill share one row, life and rage the other. Keys 26 and 27 change the column, 28
  // and 29 the row. With two of each, both directions wrap to the same panel: from ATTACK, 26 and
  // 27 both reach SKILL.
  struct Case {
    A from;
    int key;
    A to;
  } cases[] = {
      {A::ATTACK, 27, A::SKILL}, {A::ATTACK, 26, A::SKILL}, {A::ATTACK, 29, A::LIFE},  {A::ATTACK, 28, A::LIFE},
      {A::SKILL, 29, A::RAGE},   {A::SKILL, 26, A::ATTACK}, {A::LIFE, 27, A::RAGE},    {A::LIFE, 28, A::ATTACK},
      {A::RAGE, 28, A::SKILL},   {A::RAGE, 29, A::SKILL},   {A::RAGE, 26, A::LIFE},    {A::RAGE, 27, A::LIFE},
  };
  for (const Case& c : cases) {
    // Reach the start panel by touch, then move by key.
    tapCentreOf(dialog->getPanel(c.from));
    // Stops the test if the touch did not move the focus, since the key would then start from the
    // wrong panel.
    ASSERT_EQ(dialog->getSelectedAttribute(), c.from);
    world.pressKey(static_cast<KeyCode>(c.key));
    EXPECT_EQ(dialog->getSelectedAttribute(), c.to) << static_cast<int>(c.from) << " key " << c.key;
    EXPECT_TRUE(dialog->getPanel(c.to)->getChildByName("mianbaneffect")->isVisible());
    EXPECT_FALSE(dialog->getPanel(c.from)->getChildByName("mianbaneffect")->isVisible());
    EXPECT_FLOAT_EQ(dialog->getPanel(c.from)->getScale(), 1.f);
  }
  // The controller moves the same way and the icon follows the focus.
  world.controllerKeyDown(ck::BUTTON_DPAD_RIGHT);
  // The last case ended on LIFE, so right led to RAGE and up now leads to SKILL.
  world.controllerKeyDown(ck::BUTTON_DPAD_UP);
  EXPECT_EQ(dialog->getSelectedAttribute(), A::SKILL);
  EXPECT_TRUE(shows(dialog->getAttributeIcon(), "skillicon2.png"));
  EXPECT_EQ(dialog->getAttributeInfo()->getString(), fire()->getSkillpowerLvInfo());
}

TEST_F(LevelupDialog, TouchesUpgradeOnlyWhenReleasedOnTheButtonAndNeverReachTheScreen) {
  user()->setCrystal(CUser::kCrystalMax);
  openDialog();
  const engine::Vec2 button = centreOf(dialog->getOneLevelButton());
  world.touchBegan(0, button);
  EXPECT_FLOAT_EQ(dialog->getOneLevelButton()->getScale(), 1.1f);
  // The finger slides well off the button before lifting, which puts the button back to its size
  // and buys nothing.
  world.touchMoved(0, button + engine::Vec2(0, 150));
  world.touchEnded(0, button + engine::Vec2(0, 150));
  EXPECT_FLOAT_EQ(dialog->getOneLevelButton()->getScale(), 1.f);
  EXPECT_EQ(fire()->getHurtLv(), 1);
  world.tap(button);
  EXPECT_EQ(fire()->getHurtLv(), 2);
  // The screen's buttons under the dialog do not answer.
  world.tap(centreOf(screen->getRightArrow()));
  // Had the arrow under the dialog answered, the screen would have turned a page; settling first
  // gives such a turn time to show.
  settle();
  EXPECT_EQ(page(), 0);
  // Touching the focused panel again only sounds.
  takeEffects();
  tapCentreOf(dialog->getPanel(LevelupAttribute::ATTACK));
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
  EXPECT_EQ(dialog->getSelectedAttribute(), LevelupAttribute::ATTACK);
}

TEST_F(LevelupDialog, TheHiddenCloseAreaAndBackCloseTheDialogAndTellTheTutorial) {
  // The lambdas read the dialog member when they are called, so each works on the dialog opened in
  // its own round and not on one from before.
  struct Case {
    const char* what;
    std::function<void()> close;
  } cases[] = {
      {"close area", [this] { tapCentreOf(dialog->getCloseButton()); }},
      {"back", [this] { world.pressKey(KeyCode::KEY_BACK); }},
      {"controller back", [this] { world.controllerKeyDown(ck::BUTTON_BACK); }},
  };
  for (const Case& c : cases) {
    freshProfile();
    openDialog(2);
    SCOPED_TRACE(c.what);
    auto* overlay = dynamic_cast<CNewbiUI*>(screen->getChildByTag(CNewbiUI::kTag));
    // The baseline follows the opening, so the one further call must come from closing.
    const int before = overlay->getEndCalls();
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
    c.close();
    world.step();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(overlay->getEndCalls(), before + 1);
    // Back closed only the dialog: the screen is still there.
    EXPECT_EQ(showing<CDragLevelup>(), screen);
    world.run(engine::Scene::create());
  }
}

// The second upgrade comes 0.5 s into the first burst. At 0.1 s after it the picture must still
// show, and 1.4 s after it both pictures must be hidden with scale 1 and full opacity, ready for
// the next burst. An end left over from the first burst must not cut the second short.
TEST_F(LevelupDialog, TwoQuickUpgradesRestartTheBurstWhichEndsAtRest) {
  user()->setCrystal(CUser::kCrystalMax);
  openDialog();
  world.pressKey(KeyCode::KEY_KP_ENTER);
  world.stepSeconds(0.5f);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(fire()->getHurtLv(), 3);
  world.stepSeconds(0.1f);
  EXPECT_TRUE(dialog->getSuccessPicture(0)->isVisible());
  world.stepSeconds(1.3f);
  for (int k : {0, 1}) {
    engine::Sprite* picture = dialog->getSuccessPicture(k);
    EXPECT_FALSE(picture->isVisible()) << k;
    EXPECT_FLOAT_EQ(picture->getScale(), 1.f) << k;
    EXPECT_EQ(picture->getOpacity(), 255) << k;
  }
}

}  // namespace
