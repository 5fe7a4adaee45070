// The skill screen on the built content pack (seven skills; a new profile owns
// and equips skill 1): the carousel's order and steps, the snap, drags,
// unlocking and equipping with what is saved, the way back and the tutorial's
// demonstration, all driven by injected keys, controller buttons and touches.

#include "game/ui/screens/CSkillUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/data/SkillTable.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "tests/game/app/FrontEndFixture.h"

using engine::KeyCode;
using engine::Vec2;
namespace ck = engine::ControllerKey;

namespace front_end_test {
namespace {

// Drives the real skill screen through the fixture's world and reads the result from its nodes,
// the sounds taken and the profile. A test first prepares the profile and skill table, because
// open() builds the screen from them, and then sends input and steps frames until the carousel
// rests. One carousel move has two phases, a step and a snap, which settle() waits out together.
// Tests that look at saved data drop the screen and restart the profile before reading it.
class SkillScreen : public FrontEnd {
 protected:
  // The status is set before the scene is built, since the tutorial overlay and the drag rule are
  // expected from the first frame on. Taking the effects at the end discards earlier sounds, so a
  // test sees those of its own input.
  CSkillUI* open(int sceneId = 0, int status = 8) {
    user()->setUInewbieStatus(status);
    world.run(CSkillUI::scene(sceneId));
    screen = showing<CSkillUI>();
    takeEffects();
    return screen;
  }
  // Keeps only the first n records of the skill table.
  static void keepSkills(size_t n) {
    // The copies are collected in a separate map and assigned at the end, because the loop is
    // still walking the table it replaces. With n = 0 the table ends up empty. This changes the
    // shared singleton, so it has to happen before open().
    CXmlTableMap<CTSkillHero> kept;
    size_t i = 0;
    for (const auto& entry : CTSkillHeroManager::instance()->m_skillMap)
      if (i++ < n) kept.insert(std::make_unique<CTSkillHero>(*entry.second));
    CTSkillHeroManager::instance()->m_skillMap = kept;
  }
  std::vector<int> tids() const {
    std::vector<int> out;
    for (engine::Sprite* icon : screen->getCarousel()) out.push_back(icon->getTag());
    return out;
  }
  std::vector<float> xs() const {
    std::vector<float> out;
    for (engine::Sprite* icon : screen->getCarousel()) out.push_back(icon->getPositionX());
    return out;
  }
  // Gives 0 when there is no middle icon; the skill ids used here start at 1, so 0 cannot be
  // mistaken for a skill.
  int centre() const { return screen->getCentreIcon() ? screen->getCentreIcon()->getTag() : 0; }
  // Steps until the carousel is at rest again.
  void settle() {
    // Both flags are needed: after the step's fifth frame isStepping() is already false while
    // isBusy() still holds for the snap. The limit of 100 frames keeps a carousel that never rests
    // from hanging the test.
    for (int frames = 0; (screen->isBusy() || screen->isStepping()) && frames < 100; ++frames) world.step();
  }
  // Waits for rest after the key, because a second step sent during the snap would be ignored and
  // a test counting steps would be one short.
  void step(bool right) {
    world.pressKey(right ? KeyCode::KEY_RIGHT_ARROW : KeyCode::KEY_LEFT_ARROW);
    settle();
  }
  // Compares texture pointers, relying on the cache to hand back the texture it already holds for
  // a file name. A null sprite counts as not showing the picture.
  static bool shows(const engine::Sprite* sprite, const char* file) {
    return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(file);
  }
  // Converts from the node's own space, so its scale and the places of its parents are already
  // included in the touch point.
  static Vec2 centreOf(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }
  // A lock that is absent and one that is hidden both count as unlocked.
  bool locked(unsigned tid) const {
    const engine::Node* lock = screen->getSkillSprite(tid)->getChildByTag(CSkillUI::kLockTag);
    return lock && lock->isVisible();
  }
  bool markedEquipped(unsigned tid) const {
    return screen->getSkillSprite(tid)->getChildByName(CSkillUI::kEpName)->isVisible();
  }
  bool stamped(const char* file) const {
    return screen->getStamp(0)->isVisible() && shows(screen->getStamp(0), file);
  }

  CSkillUI* screen = nullptr;
};

// The last two records go before the first, so that the middle has neighbours on its left. With
// six records the order is 5, 6, 1, 2, 3, 4, starting at -460 and going up by 230, which puts
// skill 1 at 0. Three records give 2, 3, 1, with nothing on the right.
TEST_F(SkillScreen, CarouselOrderAndPlacesForSeveralRecordCounts) {
  struct Case {
    size_t records;
    std::vector<int> tids;
    std::vector<float> xs;
  } cases[] = {
      {7, {6, 7, 1, 2, 3, 4, 5}, {-460, -230, 0, 230, 460, 690, 920}},
      {6, {5, 6, 1, 2, 3, 4}, {-460, -230, 0, 230, 460, 690}},
      {3, {2, 3, 1}, {-460, -230, 0}},
      {2, {1, 2}, {0, 230}},  // too few to go round: record 0 stays in the middle
      {1, {1}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    restartProfile();
    // Has to come after the profile restart and before open(), which lays out one icon for each
    // record left in the table.
    keepSkills(c.records);
    open();
    EXPECT_EQ(tids(), c.tids);
    EXPECT_EQ(xs(), c.xs);
    EXPECT_EQ(centre(), 1);
    for (engine::Sprite* icon : screen->getCarousel()) {
      EXPECT_FLOAT_EQ(icon->getPositionY(), -40.f);
      // The middle icon has full size and full colour; its neighbours are drawn at half size and
      // darkened to 150.
      EXPECT_FLOAT_EQ(icon->getScale(), icon->getTag() == 1 ? 1.f : 0.5f);
      EXPECT_EQ(icon->getColor().r, icon->getTag() == 1 ? 255 : 150);
    }
    ASSERT_EQ(screen->getPageDots().size(), c.records);
    EXPECT_TRUE(shows(screen->getPageDots()[0], "icon1.png"));
    if (c.records > 1) {
      EXPECT_TRUE(shows(screen->getPageDots()[1], "icon2.png"));
    }
    // The next round changes the profile and the table, so the screen built on the present ones is
    // taken off first.
    world.run(engine::Scene::create());
  }
}

// The class follows the frame's shape, not its size: 960x640 and 480x320 are both 1.5 wide to 1
// high and share their offsets. 1280x800 and 976x600 lie near 1.6, while 800x480 and 1280x720 are
// wider still.
TEST_F(SkillScreen, PlacesFollowTheFrameClass) {
  struct Case {
    engine::Size frame;
    float bigX, bigY, bigScaleX, buttonX;  // bigX from half the picture's width, buttonX from the right edge
  } cases[] = {
      {{960, 640}, -45, 70, 0.9f, 40}, {{480, 320}, -45, 70, 0.9f, 40},  // P
      {{1280, 800}, -10, 50, 1.f, 15}, {{976, 600}, -10, 50, 1.f, 15},   // T
      {{800, 480}, 5, 50, 1.f, 15},    {{1280, 720}, 5, 50, 1.f, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    // Set before open(), because the places are worked out while the screen is being built.
    world.director()->setFrameSize(c.frame);
    open();
    const engine::Size visible = world.director()->getVisibleSize();
    engine::Sprite* big = screen->getBigPicture();
    EXPECT_FLOAT_EQ(big->getPositionX(), big->getContentSize().width / 2 + c.bigX);
    EXPECT_FLOAT_EQ(big->getPositionY(), visible.height / 2 + c.bigY);
    EXPECT_FLOAT_EQ(big->getScaleX(), c.bigScaleX);
    engine::Sprite* button = screen->getEquipButton();
    EXPECT_FLOAT_EQ(button->getPositionX(), visible.width - button->getContentSize().width / 2 + c.buttonX);
    EXPECT_FLOAT_EQ(button->getPositionY(), 95.f);
  }
}

TEST_F(SkillScreen, WithoutSkillRecordsThereIsNoCarouselAndTheButtonDoesNothing) {
  keepSkills(0);
  // More than the 2000 crystals that skill 2 costs, so an unchanged count cannot be put down to a
  // lack of money.
  user()->setCrystal(5000);
  open();
  EXPECT_TRUE(screen->getCarousel().empty());
  EXPECT_EQ(screen->getCentreIcon(), nullptr);
  world.pressKey(KeyCode::KEY_KP_ENTER);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);
  // Twenty frames outlast a step and its snap of five frames each, so a move started by the arrow
  // would be over before the tap.
  world.step(20);
  world.tap(centreOf(screen->getEquipButton()));
  EXPECT_EQ(user()->getCrystal(), 5000u);
  EXPECT_EQ(user()->getequipedskillId(), 1u);
  EXPECT_FALSE(screen->getStamp(0)->isVisible());
}

TEST_F(SkillScreen, OneStepMovesFiveFramesThenSnapsAndAStepWhileBusyIsIgnored) {
  open();
  world.controllerKeyDown(ck::BUTTON_DPAD_RIGHT);  // icons travel left: skill 2 comes to the middle
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
  engine::Sprite* one = screen->getSkillSprite(1);
  for (int frame = 1; frame <= 5; ++frame) {
    world.step();
    EXPECT_FLOAT_EQ(one->getPositionX(), -27.5f * frame) << frame;
  }
  EXPECT_FALSE(screen->isStepping());
  EXPECT_TRUE(screen->isBusy());  // snapping
  // The middle icon is already decided when the snap begins, before skill 2 has reached 0.
  EXPECT_EQ(centre(), 2);
  world.pressKey(KeyCode::KEY_RIGHT_ARROW);  // ignored: only the sound
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
  world.step(5);
  EXPECT_FALSE(screen->isBusy());
  EXPECT_FALSE(screen->isStepping());
  EXPECT_FLOAT_EQ(screen->getSkillSprite(2)->getPositionX(), 0.f);
  // One pitch to the left and no further, which shows that the arrow key sent during the snap was
  // dropped and not queued.
  EXPECT_FLOAT_EQ(one->getPositionX(), -230.f);
  EXPECT_FLOAT_EQ(screen->getSkillSprite(2)->getScale(), 1.f);
  EXPECT_FLOAT_EQ(one->getScale(), 0.5f);
  EXPECT_TRUE(shows(screen->getPageDots()[1], "icon1.png"));
  EXPECT_TRUE(shows(screen->getPageDots()[0], "icon2.png"));
  const CTSkillHero* two = CTSkillHeroManager::instance()->m_skillMap.find(2);
  // The text fields follow the new middle icon; the description joins the record's name and
  // explanation with a colon.
  EXPECT_EQ(screen->getDescription()->getString(), two->m_Name + ":" + two->m_Explain);
  EXPECT_EQ(screen->getPowerLabel()->getString(), two->m_power);
  EXPECT_FALSE(screen->getAddWord()->isVisible());  // skill 2 has no add-word
}

TEST_F(SkillScreen, AFullTurnEitherWayShowsEveryRecordOnceAndEndsWhereItBegan) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    open();
    std::vector<int> seen;
    for (int n = 0; n < 7; ++n) {
      step(right);
      seen.push_back(centre());
      EXPECT_FLOAT_EQ(screen->getCentreIcon()->getPositionX(), 0.f);
      // At rest every icon stands on a multiple of 230, so the remainder is 0. A drift that built
      // up over the turn would show here.
      for (float x : xs()) EXPECT_FLOAT_EQ(std::fmod(std::fabs(x), 230.f), 0.f) << x;
      EXPECT_EQ(screen->getCarousel().size(), 7u);
    }
    const std::vector<int> expected = right ? std::vector<int>{2, 3, 4, 5, 6, 7, 1} : std::vector<int>{7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(seen, expected);
    // Still one ring in order, side by side, with neighbours on both sides of the middle.
    const std::vector<int> order = tids();
    const std::vector<float> at = xs();
    for (size_t i = 1; i < order.size(); ++i) {
      // The next id on the ring: 3 gives 3 % 7 + 1 = 4, and 7 gives 7 % 7 + 1 = 1, which covers
      // the place where the order wraps.
      EXPECT_EQ(order[i], order[i - 1] % 7 + 1);
      EXPECT_FLOAT_EQ(at[i] - at[i - 1], 230.f);
    }
    // At least two icons remain on both sides, so the icons are carried round to the other end as
    // they travel and neither side runs empty.
    EXPECT_LE(at.front(), -460.f);
    EXPECT_GE(at.back(), 460.f);
  }
}

// For -230 the icons move 115 left: skill 1 is at -115 and skill 2 at 115, and the tie goes to the
// left one, skill 1. For -240 they are at -120 and 110, so skill 2 wins. For 230, skill 7 at -115
// ties with skill 1 at 115 and wins as the left one; for 220 it is at -120 against 110 and loses.
TEST_F(SkillScreen, TheSnapTakesTheNearestIconAndATieGoesLeft) {
  struct Case {
    float dx;  // moveItem moves by half of it
    int winner;
  } cases[] = {{-230, 1}, {-240, 2}, {230, 7}, {220, 1}, {-100, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    open();
    screen->moveItem(c.dx);
    // Called directly in place of lifting a finger: it returns the winner at once and starts the
    // snap, which the five frames below complete.
    EXPECT_EQ(screen->automoveItem()->getTag(), c.winner);
    world.step(5);
    EXPECT_EQ(centre(), c.winner);
    EXPECT_FLOAT_EQ(screen->getCentreIcon()->getPositionX(), 0.f);
  }
}

TEST_F(SkillScreen, DragsMoveOnlyByHalfAPointOrMoreAndATapSelectsNothing) {
  open();
  const Vec2 at = centreOf(screen->getCarouselArea());
  world.touchBegan(1, at);
  // The finger stays within 0.4 points of its start sideways, too little to move the icons. The 5
  // points of vertical travel in the third move do not count either.
  world.touchMoved(1, at + Vec2(0.4f, 0));
  world.touchMoved(1, at + Vec2(-0.4f, 0));
  world.touchMoved(1, at + Vec2(0.3f, 5));
  EXPECT_FLOAT_EQ(screen->getSkillSprite(1)->getPositionX(), 0.f);
  world.touchEnded(1, at);
  world.step(5);
  EXPECT_EQ(centre(), 1);
  EXPECT_FLOAT_EQ(screen->getSkillSprite(1)->getPositionX(), 0.f);

  // A real drag to the left moves by half the finger's way and snaps to the nearer icon.
  world.touchBegan(1, at);
  world.touchMoved(1, at - Vec2(100, 0));
  // The icon follows half of the finger's whole way from its start: 100 / 2 = 50 here, then 300 /
  // 2 = 150.
  EXPECT_FLOAT_EQ(screen->getSkillSprite(1)->getPositionX(), -50.f);
  world.touchMoved(1, at - Vec2(300, 0));
  EXPECT_FLOAT_EQ(screen->getSkillSprite(1)->getPositionX(), -150.f);
  // On release skill 1 stands at -150 and skill 2 at 230 - 150 = 80, so the snap brings skill 2 to
  // the middle.
  world.touchEnded(1, at - Vec2(300, 0));
  world.step(5);
  EXPECT_EQ(centre(), 2);
  EXPECT_FALSE(screen->isBusy());
}

TEST_F(SkillScreen, TheArrowsStepByTouchAndAtTutorialStatusSixTheCarouselCannotBeDragged) {
  // Status 8 is the plain case; at status 6 the arrows still answer but a finger on the carousel
  // area does nothing.
  for (int status : {8, 6}) {
    SCOPED_TRACE(status);
    open(1, status);
    world.tap(centreOf(screen->getRightArrow()));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
    settle();
    EXPECT_EQ(centre(), 2);
    world.tap(centreOf(screen->getLeftArrow()));
    settle();
    EXPECT_EQ(centre(), 1);
    EXPECT_FLOAT_EQ(screen->getLeftArrow()->getScale(), 1.f);
    const Vec2 at = centreOf(screen->getCarouselArea());
    world.touchBegan(1, at);
    world.touchMoved(1, at - Vec2(300, 0));
    world.touchEnded(1, at - Vec2(300, 0));
    settle();
    // The same drag of 300 points brings skill 2 to the middle at status 8 and leaves skill 1
    // there at status 6.
    EXPECT_EQ(centre(), status == 6 ? 1 : 2);
  }
}

// Unlocking and equipping, by Enter; the profile is read back from its files.
TEST_F(SkillScreen, UnlockAndEquipRules) {
  enum Action { UNLOCK, EQUIP };
  // Enter unlocks a skill that is not owned and equips one that is. The price of skill 2 is 2000,
  // so 2000 crystals leave 0 and 1999 are refused without sound or stamp. Unlocking does not
  // equip: skill 1 stays the equipped one. Enter on the equipped skill still plays the sound and
  // shows the stamp.
  struct Case {
    const char* what;
    int crystals;
    bool ownTwo;       // the profile owns skill 2 beforehand
    int stepsRight;    // to the skill acted on
    int crystalsAfter;
    bool ownsTwoAfter;
    unsigned equippedAfter;
    const char* stampShown;  // null: none
    const char* sound;       // null: none
    const char* buttonWord;
  } cases[] = {
      {"unlock with exactly the price", 2000, false, 1, 0, true, 1, "unlocksucceed.png", "sound/equip.mp3", "equipword.png"},
      {"unlock one crystal short", 1999, false, 1, 1999, false, 1, nullptr, nullptr, "unlockword.png"},
      {"equip another", 10, true, 1, 10, true, 2, "equiped.png", "sound/button.mp3", "equipword.png"},
      {"equip the equipped one", 10, true, 0, 10, true, 1, "equiped.png", "sound/button.mp3", "equipword.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a new profile, as the one before has saved its crystals and skills.
    freshProfile();
    user()->setCrystal(c.crystals);
    if (c.ownTwo) user()->Addskill(CSkill::create(2, 0));
    open();
    for (int n = 0; n < c.stepsRight; ++n) step(true);
    // Drops the sounds of the carousel steps, so the list read after Enter holds what Enter itself
    // played.
    takeEffects();
    world.pressKey(KeyCode::KEY_KP_ENTER);
    const std::vector<std::string> sounds = takeEffects();
    EXPECT_EQ(sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    if (c.stampShown) {
      EXPECT_TRUE(stamped(c.stampShown));
    } else {
      EXPECT_FALSE(screen->getStamp(0)->isVisible());
    }
    // The word depends on ownership after the action: it changes to the equip word on a successful
    // unlock and stays the unlock word when the crystals fall short.
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(screen->getEquipButton()->getChildByTag(CSkillUI::kButtonWordTag)),
                      c.buttonWord));
    EXPECT_EQ(locked(2), !c.ownsTwoAfter);
    EXPECT_EQ(markedEquipped(1), c.equippedAfter == 1);
    EXPECT_EQ(markedEquipped(2), c.equippedAfter == 2);
    EXPECT_EQ(screen->getEquippedTid(), c.equippedAfter);
    auto* count = dynamic_cast<engine::LabelAtlas*>(screen->getCrystalFrame()->getChildByTag(11));
    EXPECT_EQ(count->getString(), std::to_string(c.crystalsAfter));
    world.step(60);  // the stamp is over
    EXPECT_FALSE(screen->getStamp(0)->isVisible());

    // The screen goes before the profile is restarted, so it does not outlive the profile it was
    // built on. What follows checks the saved state, not values still held in memory.
    world.run(engine::Scene::create());
    restartProfile();
    EXPECT_EQ(user()->getCrystal(), static_cast<unsigned>(c.crystalsAfter));
    // An assertion and not an expectation, because the lookup of skill 2 is dereferenced further
    // down when it is owned.
    ASSERT_EQ(user()->findSkillWithTID(2) != nullptr, c.ownsTwoAfter);
    EXPECT_EQ(user()->findSkillWithTID(1)->isUpEquip(), c.equippedAfter == 1);
    if (c.ownsTwoAfter) {
      EXPECT_EQ(user()->findSkillWithTID(2)->isUpEquip(), c.equippedAfter == 2);
    }
    EXPECT_EQ(user()->getequipedskillId(), c.equippedAfter);
    // Equipping also sets the role: for skill 2 it comes from that record's m_ActorID, while with
    // skill 1 equipped the profile is expected to hold role 2.
    const unsigned role = c.equippedAfter == 2 ? CTSkillHeroManager::instance()->m_skillMap.find(2)->m_ActorID : 2;
    EXPECT_EQ(user()->getequipedRoleId(), role);
  }
}

TEST_F(SkillScreen, TheButtonShowsTheLockAndPriceOrTheEquipState) {
  user()->Addskill(CSkill::create(3, 0));
  open();
  struct Case {
    int steps;
    bool price;
    const char* state;  // null: hidden
    bool glow;
  } cases[] = {{0, false, "equiped.png", false}, {1, true, nullptr, true}, {1, false, "unequiped.png", true}};
  const CTSkillHero* two = CTSkillHeroManager::instance()->m_skillMap.find(2);
  for (const Case& c : cases) {
    for (int n = 0; n < c.steps; ++n) step(true);
    SCOPED_TRACE(centre());
    EXPECT_EQ(screen->getPriceLabel()->isVisible(), c.price);
    EXPECT_EQ(screen->getPriceCrystal()->isVisible(), c.price);
    if (c.price) {
      EXPECT_EQ(screen->getPriceLabel()->getString(), std::to_string(two->m_UnlockCrystal));
    }
    EXPECT_EQ(screen->getStateWord()->isVisible(), c.state != nullptr);
    if (c.state) {
      EXPECT_TRUE(shows(screen->getStateWord(), c.state));
    }
    EXPECT_EQ(screen->getGlow()->isVisible(), c.glow);
  }
}

// Touch differs from Enter here: Enter on the equipped skill gives sound and stamp, while a touch
// leaves the button at its resting scale of 0.62 and stays silent.
TEST_F(SkillScreen, TouchingTheButtonOfTheEquippedSkillGivesNoFeedback) {
  user()->Addskill(CSkill::create(2, 0));
  open();
  engine::Sprite* button = screen->getEquipButton();
  world.touchBegan(1, centreOf(button));
  EXPECT_FLOAT_EQ(button->getScale(), 0.62f);
  world.touchEnded(1, centreOf(button));
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_FALSE(screen->getStamp(0)->isVisible());
  // On another, owned skill a press grows the button, sliding off lets go of it.
  step(true);
  world.touchBegan(1, centreOf(button));
  EXPECT_FLOAT_EQ(button->getScale(), 0.68f);
  world.touchMoved(1, Vec2(100, 300));
  EXPECT_FLOAT_EQ(button->getScale(), 0.62f);
  // Lifting the finger back over the button does not revive a press that slid off, so skill 1 is
  // still equipped; it takes a new tap to equip skill 2.
  world.touchEnded(1, centreOf(button));
  EXPECT_EQ(user()->getequipedskillId(), 1u);
  world.tap(centreOf(button));
  EXPECT_EQ(user()->getequipedskillId(), 2u);
}

TEST_F(SkillScreen, BackGoesByTheSceneIdAndLeavesTheGuidedStatus) {
  enum How { KEY, PAD, TOUCH };
  struct Case {
    int sceneId, status;
    bool toLobby;
    int statusAfter;
  } cases[] = {{0, 8, true, 8}, {0, 6, false, 7}, {1, 8, false, 8}, {1, 6, false, 7}};
  for (const Case& c : cases) {
    for (How how : {KEY, PAD, TOUCH}) {
      SCOPED_TRACE(testing::Message() << c.sceneId << " " << c.status << " " << how);
      // Every way back gets a screen of its own, since the one before has already been left and
      // its status may have changed.
      open(c.sceneId, c.status);
      if (how == KEY) world.pressKey(KeyCode::KEY_BACK);
      if (how == PAD) world.controllerKeyDown(ck::BUTTON_BACK);
      if (how == TOUCH) {
        EXPECT_FALSE(screen->getBackButton()->isVisible());  // not drawn, still answering
        world.tap(centreOf(screen->getBackButton()));
      }
      EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
      world.stepSeconds(0.35f);
      // Both targets are checked, so landing on the wrong one or staying on the skill screen
      // fails.
      EXPECT_EQ(showing<CLobby>() != nullptr, c.toLobby);
      EXPECT_EQ(showing<ui_StageSelect>() != nullptr, !c.toLobby);
      if (!c.toLobby) {
        EXPECT_EQ(user()->getUInewbieStatus(), c.statusAfter);
      }
    }
  }
}

TEST_F(SkillScreen, KeysActDirectlyAndNoneReachesTheListenersBehind) {
  open();
  int behind = 0;
  auto keys = engine::EventListenerKeyboard::create();
  // Counts the keys that get past the screen. The lambda refers to the local counter, so the
  // listener has to be removed before the test returns or a later key would write to a dead
  // variable.
  keys->onKeyPressed = [&](KeyCode, engine::Event*) { ++behind; };
  world.director()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
  for (KeyCode key : {KeyCode::KEY_UP_ARROW, KeyCode::KEY_DOWN_ARROW, KeyCode::KEY_L, KeyCode::KEY_RIGHT_ARROW}) {
    world.pressKey(key);
    settle();
  }
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(centre(), 2);  // only the right arrow moved it
  // One sound for four keys: up, down and L are held back from other listeners without any
  // feedback.
  EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/touch.mp3"});
  world.director()->getEventDispatcher()->removeEventListener(keys);
}

TEST_F(SkillScreen, TheTutorialDemonstrationAndTheEndOfItsStep) {
  // Enough for the price of 2000 that the unlock further down needs.
  user()->setCrystal(3000);
  open(1, 6);
  auto* overlay = dynamic_cast<CNewbiUI*>(screen->getChildByTag(CNewbiUI::kTag));
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getLocalZOrder(), CNewbiUI::kZOrder);
  ASSERT_TRUE(overlay->getHostCallback());
  // The test calls the host callback itself to set off the demonstration, so the moment it starts
  // is known and the times below count from here.
  overlay->getHostCallback()();
  world.stepSeconds(1.05f);  // the first step: the right arrow pressed, the left neighbour in
  EXPECT_FLOAT_EQ(screen->getRightArrow()->getScale(), 1.05f);
  settle();
  // The demonstration swings between skill 1 and its left neighbour on the ring, skill 7: first to
  // 7, back to 1 and to 7 again. The overlay is told of the end about a second after the last
  // move.
  EXPECT_EQ(centre(), 7);
  world.stepSeconds(1.5f);
  EXPECT_EQ(centre(), 1);
  world.stepSeconds(1.5f);
  EXPECT_EQ(centre(), 7);
  EXPECT_EQ(overlay->getEndCalls(), 0);
  world.stepSeconds(1.f);
  EXPECT_EQ(overlay->getEndCalls(), 1);

  // Unlocking ends a step too, and records the purchase made in the tutorial.
  step(true);
  step(true);  // skill 2
  world.pressKey(KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(overlay->getEndCalls(), 2);
  EXPECT_TRUE(user()->getUInewbieisbuyedSkill());
  world.pressKey(KeyCode::KEY_KP_ENTER);  // equip it
  EXPECT_EQ(overlay->getEndCalls(), 3);
  // Lets the stamp of the equip action run out before Enter is pressed again.
  world.step(60);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // the equipped one again: no step ends
  EXPECT_EQ(overlay->getEndCalls(), 3);
}

}  // namespace
}  // namespace front_end_test

// A world without tables or pictures: the screen builds what it can and answers keys and touches.
TEST(SkillScreenWithoutContent, BuildsNothingItCannotAndStillAnswers) {
  testing_support::HeadlessWorld world;
  // Runs without the fixture, so no content pack has been prepared and the skill table gives no
  // carousel icons.
  world.run(CSkillUI::scene(0));
  auto* screen = dynamic_cast<CSkillUI*>(world.director()->getRunningScene()->getChildren()[0]);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->getCarousel().empty());
  for (KeyCode key : {KeyCode::KEY_KP_ENTER, KeyCode::KEY_RIGHT_ARROW, KeyCode::KEY_LEFT_ARROW}) world.pressKey(key);
  world.tap(Vec2(700, 100));
  world.step(10);
  world.pressKey(KeyCode::KEY_BACK);
  world.stepSeconds(0.4f);
  // Scene id 0 leads to the lobby here too, so the way out does not depend on the skill records.
  EXPECT_NE(dynamic_cast<CLobby*>(world.director()->getRunningScene()->getChildren()[0]), nullptr);
  // The screen is taken off first, then the audio and the singletons are reset; without the
  // fixture the test has to do this itself so that later tests start from nothing.
  world.run(engine::Scene::create());
  CThreadAudio::resetForTests();
  resetSingletons();  // the profile made here belongs to this world
}
