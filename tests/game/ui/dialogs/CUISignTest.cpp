// The sign-in calendar on the built content pack over a screen that records
// what reaches it, with the calendar clock fixed: day states, signing in,
// making up, packages, the layout of the day list and its pop-ups, keys,
// controller and touches.

#include "game/ui/dialogs/CUISign.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "tests/game/ui/dialogs/DialogFixture.h"

using engine::Vec2;

namespace {

// Fixes the calendar clock at noon UTC of a chosen day, opens the calendar over a recording screen
// and checks both the profile's day states and the pictures drawn for them. The date has to be set
// before the calendar is opened, since opening is what brings the day states up to date. Tests
// that need a later day therefore dismiss the calendar, move the clock and open it again. Where
// saving matters, restartProfile comes before the values are read once more.
void setToday(int year, int month, int day) {
  engine::Clock::setFixedTime(engine::Clock::fromUtc(year, month, day, 12));
}

// An empty result stands for no picture: the cast yields null for a null node or another kind of
// node, and a sprite may have no texture.
std::string pictureOf(const engine::Node* node) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getTexture() ? sprite->getTexture()->getLabel() : "";
}

// Pictures of the node's children, in their order.
std::vector<std::string> childPictures(const engine::Node* node) {
  std::vector<std::string> out;
  // A missing node gives an empty list, so a check on it fails as an expectation instead of
  // crashing the run.
  if (!node) return out;
  for (const engine::Node* child : node->getChildren())
    if (!pictureOf(child).empty()) out.push_back(pictureOf(child));
  return out;
}

// Looks at direct children only, so callers must pass the node that holds the picture itself, such
// as a day tile or a package.
bool showsPicture(const engine::Node* node, const std::string& picture) {
  for (const std::string& p : childPictures(node))
    if (p == picture) return true;
  return false;
}

class SignCalendar : public DialogTest {
 protected:
  // The base fixture is built before this body runs, still on the real clock. The profile is
  // therefore made again once the date is fixed.
  SignCalendar() {
    setToday(2026, 7, 10);
    freshProfile();
  }
  // The fixed time is static and would otherwise carry over into later tests of the same process.
  ~SignCalendar() override { engine::Clock::setFixedTime(std::nullopt); }

  // The name given here is what calendar() searches for. The returned pointer is owned by the
  // screen, so after the calendar closes itself tests must ask calendar() and leave this pointer
  // alone.
  CUISign* open() {
    CUISign* sign = CUISign::create();
    screen->addChild(sign, CUISign::kZOrder, CUISign::kName);
    world.step();
    takeEffects();
    return sign;
  }
  CUISign* calendar() const { return dynamic_cast<CUISign*>(screen->getChildByName(CUISign::kName)); }
  // Closes the calendar at once and forgets it.
  void dismiss() {
    // Removes the calendar directly, without its own ways of closing, so it works even at the
    // first opening, when Back is refused.
    if (CUISign* sign = calendar()) screen->removeChild(sign, true);
    world.step();
  }

  // The state of the day whose record says "day" n.
  int stateOfDay(int n) const {
    // The profile stores a record id and a status for each day, not the day's number. The number
    // comes from the table of the signed year and month. The result is -1 when the year has no
    // records or no held day has that number.
    CUser* u = user();
    const CTSign* sign = CTSignManager::instance()->yearToSign(u->m_signYear);
    for (const SUserSignDay& d : u->m_signDays) {
      const CTSignDay* record = sign ? sign->findDay(u->m_signMonth, d.tid) : nullptr;
      if (record && record->m_day == n) return d.status;
    }
    return -1;
  }
  // Writes the profile only and does not tell an open calendar. The year must have records, and
  // each held day must be found in them, because both results are used without a check.
  void setDay(int n, int state) {
    CUser* u = user();
    const CTSign* sign = CTSignManager::instance()->yearToSign(u->m_signYear);
    for (SUserSignDay& d : u->m_signDays)
      if (sign->findDay(u->m_signMonth, d.tid)->m_day == n) d.status = state;
  }
  // The day tile of day n (1-based, in list order) in the day list.
  engine::Node* dayTile(CUISign* sign, int n) {
    // Six tiles make a row: day 14 is in row 13 / 6 = 2 at place 13 % 6 = 1, and day 31 is in row
    // 5 at place 0. A row without a cell, or a place past its last tile, throws and so fails the
    // test.
    engine::ui::TableViewCell* cell = sign->getTable()->cellAtIndex((n - 1) / 6);
    const size_t i = static_cast<size_t>((n - 1) % 6);
    if (!cell || i >= cell->getChildren().size()) throw std::runtime_error("no tile for that day");
    return cell->getChildren()[i];
  }
  bool floats(CUISign* sign, const std::string& picture) const { return showsPicture(sign, picture); }
  // A profile without a stack of the item counts as holding 0.
  unsigned itemCount(unsigned id) const { return user()->getItem(id) ? user()->getItem(id)->getCount() : 0; }
};

// Days are numbered from the first opening, not by the date. Opened first on the 10th, the 13th is
// day 13 - 10 + 1 = 4. Day 1 was ready but never collected, and it stays available rather than
// becoming missed.
TEST_F(SignCalendar, DayStatesFollowTheDaysSinceTheFirstOpening) {
  CUISign* sign = open();
  EXPECT_EQ(user()->m_signOpentimes, 1);
  EXPECT_EQ(user()->m_signStartDay, 10);
  EXPECT_EQ(stateOfDay(1), SUserSignDay::AVAILABLE);
  EXPECT_TRUE(showsPicture(dayTile(sign, 1), "ui/sign_day2.png"));
  EXPECT_TRUE(showsPicture(dayTile(sign, 2), "ui/sign_day0.png"));
  EXPECT_TRUE(showsPicture(dayTile(sign, 2), "ui/sign_day_shade.png"));
  dismiss();

  // Three days later: days 2 and 3 missed, day 4 is today's, day 1 still to collect.
  setToday(2026, 7, 13);
  sign = open();
  EXPECT_EQ(user()->m_signOpentimes, 2);
  for (auto [day, state] : {std::pair{1, SUserSignDay::AVAILABLE},
                            {2, SUserSignDay::MISSED},
                            {3, SUserSignDay::MISSED},
                            {4, SUserSignDay::AVAILABLE},
                            {5, SUserSignDay::AHEAD}})
    EXPECT_EQ(stateOfDay(day), state) << "day " << day;
  EXPECT_TRUE(showsPicture(dayTile(sign, 2), "ui/sign_fork.png"));
  EXPECT_FALSE(showsPicture(dayTile(sign, 4), "ui/sign_day_shade.png"));
}

// Signing in takes two confirmations: the first Enter only opens the pop-up, the second grants the
// reward. The crystals are compared after each, so a grant made too early would show.
TEST_F(SignCalendar, SigningInGrantsTheReadyDaysSavesThemAndCloses) {
  CUISign* sign = open();
  const unsigned crystals = user()->getCrystal();
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step();
  ASSERT_NE(sign->getPopUp(), nullptr);
  EXPECT_EQ(sign->getPopUp()->getName(), "PopUpSign1");
  EXPECT_EQ(user()->getCrystal(), crystals) << "nothing is granted before the confirmation";
  EXPECT_EQ(takeEffects(), (std::vector<std::string>{"sound/button.mp3"}));

  world.pressKey(engine::KeyCode::KEY_KP_ENTER);  // confirms the pop-up
  world.step();
  EXPECT_EQ(sign->getPopUp(), nullptr);
  EXPECT_EQ(user()->getCrystal(), crystals + 15);
  EXPECT_EQ(stateOfDay(1), SUserSignDay::TAKEN);
  EXPECT_TRUE(showsPicture(dayTile(sign, 1), "ui/sign_hook.png"));
  EXPECT_TRUE(calendar()) << "closes a second later";
  // Just over the second that the calendar stays open after the grant.
  world.stepSeconds(1.05f);
  EXPECT_FALSE(calendar());
  EXPECT_FALSE(user()->isSign());

  // Loads the profile again, so the two checks below read what was saved and not what was still in
  // memory.
  restartProfile();
  EXPECT_EQ(stateOfDay(1), SUserSignDay::TAKEN) << "saved";
  EXPECT_EQ(user()->getCrystal(), crystals + 15);

  // Opened again the same day: nothing is ready, and it says so.
  sign = open();
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step();
  EXPECT_EQ(sign->getPopUp(), nullptr);
  EXPECT_TRUE(floats(sign, "ui/sign_geted.png"));
  // Long enough for the message to have removed itself from the calendar.
  world.stepSeconds(1.2f);
  EXPECT_FALSE(floats(sign, "ui/sign_geted.png")) << "the message floats away";
  EXPECT_EQ(keysBehind, 0);
}

TEST_F(SignCalendar, ASetBackClockReadiesNothing) {
  CUISign* sign = open();
  sign->_sign();
  // Confirms the pop-up by a direct call, so day 1 is taken on the 10th before the clock goes back
  // to the 9th.
  sign->_sign2(sign->getPopUp(), true);
  dismiss();
  setToday(2026, 7, 9);
  sign = open();
  sign->_sign();
  EXPECT_EQ(sign->getPopUp(), nullptr);
  EXPECT_TRUE(floats(sign, "ui/sign_geted.png"));
}

TEST_F(SignCalendar, ANewMonthStartsAgainAndDropsWhatWasLeft) {
  open();
  // Leaves a missed day and a reduced make-up count behind in July, so that the August checks can
  // tell a real reset from values that never changed.
  setDay(5, SUserSignDay::MISSED);
  user()->m_signRepairCount = 1;
  dismiss();
  setToday(2026, 8, 3);
  CUISign* sign = open();
  // The profile counts months from 0, so August, which setToday calls 8, is 7 here.
  EXPECT_EQ(user()->m_signMonth, 7);
  EXPECT_EQ(user()->m_signStartDay, 3);
  EXPECT_EQ(user()->m_signRepairCount, 3);
  EXPECT_EQ(stateOfDay(1), SUserSignDay::AVAILABLE);
  EXPECT_EQ(stateOfDay(5), SUserSignDay::AHEAD);
  for (const SUserSignPackage& p : user()->m_signPackages) EXPECT_FALSE(p.taken);
  // Six days fill a row: 31 days need five full rows and a sixth for the last day.
  EXPECT_EQ(sign->numberOfCellsInTableView(sign->getTable()), 6) << "August has 31 days";
}

// A make-up costs 20 crystals and one of the month's make-ups. The cases with 20 and 19 crystals
// stand on either side of the price, and each refusal has its own message and must leave both
// numbers unchanged.
TEST_F(SignCalendar, MakingUpADay) {
  struct Case {
    const char* name;
    unsigned crystals;
    int repairs;
    bool missedDay;
    const char* message;
    bool madeUp;
  } cases[] = {
      {"enough crystals", 100, 3, true, "ui/sign_retroactive_success.png", true},
      {"exactly the price", 20, 1, true, "ui/sign_retroactive_success.png", true},
      {"too few crystals", 19, 3, true, "ui/sign_crystal_short.png", false},
      {"no missed day", 100, 3, false, "ui/sign_null_text.png", false},
      {"no make-ups left", 100, 0, true, "ui/sign_mon_end_text.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshProfile();
    setToday(2026, 7, 1);
    open();
    dismiss();
    // Opened first on the 1st, the 5th is day 5, which leaves days 2 to 4 missed. Opening on the
    // 1st again leaves nothing to make up.
    setToday(2026, 7, c.missedDay ? 5 : 1);  // days 2 to 4 missed
    CUISign* sign = open();
    // Set after the opening and right before the make-up, so the amounts compared below start from
    // exactly these values.
    user()->setCrystal(c.crystals);
    user()->m_signRepairCount = c.repairs;
    // The focus moves to the make-up area, where Enter makes up.
    world.pressKey(engine::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(sign->getFocused(), sign->getRetroactiveArea());
    world.pressKey(engine::KeyCode::KEY_KP_ENTER);
    world.step();
    EXPECT_TRUE(floats(sign, c.message));
    EXPECT_EQ(user()->getCrystal(), c.madeUp ? c.crystals - 20 : c.crystals);
    EXPECT_EQ(user()->m_signRepairCount, c.madeUp ? c.repairs - 1 : c.repairs);
    if (c.missedDay) {
      // A made-up day becomes ready, not taken: its reward still has to be collected by signing
      // in. The earliest missed day is the one chosen.
      EXPECT_EQ(stateOfDay(2), c.madeUp ? SUserSignDay::AVAILABLE : SUserSignDay::MISSED);
    }
    EXPECT_EQ(stateOfDay(3), c.missedDay ? SUserSignDay::MISSED : SUserSignDay::AHEAD) << "one day at a time";
    restartProfile();
    EXPECT_EQ(user()->getCrystal(), c.madeUp ? c.crystals - 20 : c.crystals) << "saved as shown";
    dismiss();
  }
}

TEST_F(SignCalendar, AMadeUpDayAndTodayArePaidInOnePopUp) {
  setToday(2026, 7, 1);
  open();
  dismiss();
  setToday(2026, 7, 3);
  CUISign* sign = open();
  sign->_retroactive();  // day 2 ready again
  // Set after the make-up has been paid, so its price stays out of the sum: 1000 + 20 + 25 = 1045.
  user()->setCrystal(1000);
  // Day 1 was never collected and would be paid as well; marking it taken leaves just days 2 and
  // 3.
  setDay(1, SUserSignDay::TAKEN);
  sign->_sign();
  ASSERT_NE(sign->getPopUp(), nullptr);
  // One reward: the crystals of days 2 and 3 summed.
  EXPECT_TRUE(showsPicture(sign->getPopUp(), "crystal2.png"));
  sign->_sign2(sign->getPopUp(), true);
  EXPECT_EQ(user()->getCrystal(), 1000u + 20 + 25);
  EXPECT_EQ(stateOfDay(2), SUserSignDay::TAKEN);
  EXPECT_EQ(stateOfDay(3), SUserSignDay::TAKEN);
}

TEST_F(SignCalendar, PopUpRowsListMixedRewardsInKeyOrder) {
  CUISign* sign = open();
  // All days marked available are paid together, even those beyond today. Days 1 and 2 bring the
  // crystals, 15 + 20 = 35, and the other three bring the items.
  for (int day : {1, 2, 7, 14, 21}) setDay(day, SUserSignDay::AVAILABLE);
  sign->_sign();
  engine::Node* popUp = sign->getPopUp();
  ASSERT_NE(popUp, nullptr);
  // Rows: item 3, item 4 (twice, summed), crystals; each picture, name and count.
  std::vector<std::string> pictures;
  // The effect picture belongs to no reward row, so it is left out before the rows are compared.
  for (const std::string& p : childPictures(popUp))
    if (p != "gifteffect.png") pictures.push_back(p);
  EXPECT_EQ(pictures, (std::vector<std::string>{"item/item3.png", "item/name3.png", "item/item4.png", "item/name4.png",
                                                "crystal2.png", "dragoncrystalword.png"}));
  std::vector<std::string> counts;
  for (const engine::Node* child : popUp->getChildren())
    if (auto* digits = dynamic_cast<const engine::LabelAtlas*>(child)) counts.push_back(digits->getString());
  EXPECT_EQ(counts, (std::vector<std::string>{"/1", "/2", "/35"}));
  // The confirm button sits lower the more rows there are: with three it is at -60 - 22 = -82.
  EXPECT_FLOAT_EQ(sign->getPopUpConfirm()->getPosition().y, -20.f * 3 - 22);
}

// With days 1 to 20 already taken, signing in on day 21 completes the count for the first package.
// Its pop-up replaces the sign-in pop-up at once and needs a confirmation of its own.
TEST_F(SignCalendar, ReachingAPackageOpensItsPopUpAndTakesItOnce) {
  CUISign* sign = open();
  for (int day = 1; day <= 20; ++day) setDay(day, SUserSignDay::TAKEN);
  setDay(21, SUserSignDay::AVAILABLE);
  const unsigned crystals = user()->getCrystal();
  sign->_sign();
  sign->_sign2(sign->getPopUp(), true);
  engine::Node* popUp = sign->getPopUp();
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->getName(), "PopUpSign2");
  // July's first package: 21 days, worth 240, crystals 120 and one armour.
  std::string value;
  // Each text label overwrites the one before, so the last one in child order is compared.
  for (const engine::Node* child : popUp->getChildren())
    if (auto* label = dynamic_cast<const engine::Label*>(child)) value = label->getString();
  EXPECT_EQ(value, "Worth 240 crystals");
  // Day 21 has been paid by now and the count is still 0, so the armour found below can only come
  // from the package.
  EXPECT_EQ(itemCount(4), 0u);

  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step();
  EXPECT_EQ(sign->getPopUp(), nullptr);
  EXPECT_EQ(itemCount(4), 1u);
  EXPECT_EQ(user()->getCrystal(), crystals + 120);
  EXPECT_TRUE(user()->m_signPackages[0].taken);
  EXPECT_FALSE(user()->m_signPackages[1].taken);
  EXPECT_TRUE(showsPicture(sign->getChildByTag(CUISign::kPackageTag), "ui/sign_already.png"));
  world.stepSeconds(1.05f);
  EXPECT_FALSE(calendar());
  restartProfile();
  EXPECT_TRUE(user()->m_signPackages[0].taken) << "saved";
}

// The rows are the days divided by six, rounded up: 28 and 30 days both give 5, and 31 gives 6. A
// row is 70 high in a view of 144, so five rows start at 144 - 350 = -206 and six at -276.
TEST_F(SignCalendar, TheDayListHasARowPerSixDaysAndScrollsToToday) {
  struct Case {
    int year, month, day;
    ptrdiff_t rows;
    float offset;  // the first row at the top: the view's height less the rows'
  } cases[] = {
      {2026, 2, 1, 5, 144 - 5 * 70},  // 28 days
      {2026, 4, 1, 5, 144 - 5 * 70},  // 30 days
      {2026, 7, 1, 6, 144 - 6 * 70},  // 31 days
      {2036, 7, 1, 1, 0},             // a year without records: one empty row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
    freshProfile();
    setToday(c.year, c.month, c.day);
    CUISign* sign = open();
    EXPECT_EQ(sign->numberOfCellsInTableView(sign->getTable()), c.rows);
    EXPECT_FLOAT_EQ(sign->getTable()->getContentOffset().y, c.offset);
    dismiss();
  }
  // Opened first on the 1st, on the 14th the list shows today's third row.
  freshProfile();
  setToday(2026, 7, 1);
  open();
  dismiss();
  setToday(2026, 7, 14);
  CUISign* sign = open();
  // Day 14 is in row 13 / 6 = 2, so the list moves up by two rows from its start: -276 + 140 =
  // -136.
  EXPECT_FLOAT_EQ(sign->getTable()->getContentOffset().y, 2 * 70.f - 276);
  EXPECT_EQ(sign->getTable()->cellAtIndex(5)->getChildrenCount(), 1u) << "the 31st alone in the last row";
  // Day 8 is second in its row, so its x is one tile width of 90 past the first tile's 50.
  EXPECT_FLOAT_EQ(dayTile(sign, 8)->getPosition().x, 90.f + 50);
}

// The focus has two places, the sign button and the make-up area, and each move between them makes
// one button sound. Other keys, even a code with no meaning here, must stop at the calendar.
TEST_F(SignCalendar, KeysMoveTheFocusAndNeverReachTheScreenBelow) {
  CUISign* sign = open();
  EXPECT_EQ(sign->getFocused(), sign->getSignButton());
  world.controllerKeyDown(engine::ControllerKey::BUTTON_DPAD_RIGHT);
  EXPECT_EQ(sign->getFocused(), sign->getRetroactiveArea());
  EXPECT_FLOAT_EQ(sign->getSignButton()->getScale(), 1.f);
  world.pressKey(engine::KeyCode::KEY_LEFT_ARROW);
  EXPECT_EQ(sign->getFocused(), sign->getSignButton());
  EXPECT_EQ(takeEffects(), (std::vector<std::string>{"sound/button.mp3", "sound/button.mp3"}));
  for (engine::KeyCode key : {engine::KeyCode::KEY_UP_ARROW, engine::KeyCode::KEY_DOWN_ARROW, engine::KeyCode(99)})
    world.pressKey(key);
  world.controllerKeyDown(engine::ControllerKey::BUTTON_DPAD_UP);
  EXPECT_EQ(keysBehind, 0);
  EXPECT_TRUE(calendar());

  // Controller confirm signs in and confirms as Enter does.
  world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  ASSERT_NE(sign->getPopUp(), nullptr);
  // The first confirm only opened the pop-up; this one answers it and takes the day.
  world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM);
  EXPECT_EQ(stateOfDay(1), SUserSignDay::TAKEN);
  EXPECT_EQ(keysBehind, 0);
}

TEST_F(SignCalendar, BackClosesOnlyAfterTheFirstOpening) {
  open();
  world.pressKey(engine::KeyCode::KEY_BACK);
  world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
  world.step();
  EXPECT_TRUE(calendar()) << "the first opening of a new profile stays";
  // Back was refused, so the calendar is removed directly; the next opening is the second one and
  // may be closed by Back.
  dismiss();
  open();
  world.controllerKeyDown(engine::ControllerKey::BUTTON_BACK);
  world.step();
  EXPECT_FALSE(calendar());
  EXPECT_EQ(takeEffects(), (std::vector<std::string>{"sound/touch.mp3"}));
  EXPECT_EQ(keysBehind, 0);
}

TEST_F(SignCalendar, TouchesReachItsButtonsOnlyAndNeverTheScreenBelow) {
  CUISign* sign = open();
  world.tap(Vec2(20, 20));  // on nothing of the calendar
  world.tap(centreOf(sign->getSignButton()));
  world.step();
  ASSERT_NE(sign->getPopUp(), nullptr);
  // While a pop-up is open, a tap on the calendar's own buttons must change nothing.
  world.tap(centreOf(sign->getRetroactiveButton()));  // the pop-up is all that answers now
  EXPECT_EQ(user()->m_signRepairCount, 3);
  world.tap(centreOf(sign->getPopUpConfirm()));
  world.step();
  EXPECT_EQ(sign->getPopUp(), nullptr);
  EXPECT_EQ(stateOfDay(1), SUserSignDay::TAKEN);
  EXPECT_EQ(touchesBehind, 0);

  // A press that leaves the button before its release does nothing.
  dismiss();
  // Two days after the first opening: day 3 is today's and day 2 has been missed, so there is
  // something to make up.
  setToday(2026, 7, 12);
  sign = open();
  world.touchBegan(1, centreOf(sign->getRetroactiveButton()));
  world.touchMoved(1, Vec2(5, 5));
  world.touchEnded(1, Vec2(5, 5));
  EXPECT_EQ(stateOfDay(2), SUserSignDay::MISSED);
  // The same button now works with a full tap, so the unchanged state above came from the press
  // leaving it.
  world.tap(centreOf(sign->getRetroactiveButton()));
  world.step();
  EXPECT_EQ(stateOfDay(2), SUserSignDay::AVAILABLE);
  EXPECT_EQ(touchesBehind, 0);
}

// The hint lives only as long as the touch, and a cancelled touch must remove it just as a release
// does. Comparing the tags shows that it belongs to the package being held.
TEST_F(SignCalendar, APackageShowsItsHintWhileHeld) {
  CUISign* sign = open();
  engine::Node* first = sign->getChildByTag(CUISign::kPackageTag)->getChildByName("package");
  engine::Node* second = sign->getChildByTag(CUISign::kPackageTag + 1)->getChildByName("package");
  world.touchBegan(1, centreOf(first));
  ASSERT_NE(sign->getHint(), nullptr);
  EXPECT_EQ(sign->getHint()->getTag(), first->getTag());
  world.touchEnded(1, centreOf(first));
  EXPECT_EQ(sign->getHint(), nullptr);
  world.touchBegan(2, centreOf(second));
  ASSERT_NE(sign->getHint(), nullptr);
  EXPECT_EQ(sign->getHint()->getTag(), second->getTag());
  world.touchCancelled(2, centreOf(second));
  EXPECT_EQ(sign->getHint(), nullptr);
}

TEST_F(SignCalendar, TheHiddenCloseButtonClosesWithTheTouchSound) {
  CUISign* sign = open();
  sign->closeMenu();
  ASSERT_NE(sign->getCloseButton(), nullptr);
  EXPECT_FALSE(sign->getCloseButton()->isVisible());
  // No release follows: the hidden button already closes the calendar when the touch begins.
  world.touchBegan(1, centreOf(sign->getCloseButton()));
  world.step();
  EXPECT_FALSE(calendar());
  EXPECT_EQ(takeEffects(), (std::vector<std::string>{"sound/touch.mp3"}));
}

}  // namespace
