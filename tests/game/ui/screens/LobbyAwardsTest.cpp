// The lobby's per-frame checks and pop-ups with the calendar clock fixed: the
// login-day awards granted once, the compensation notice, the one-time notice
// and the sign-in calendar over several entries of one run.

#include <optional>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/scene/Sprite.h"
#include "game/services/HttpManager.h"
#include "game/ui/dialogs/CNoticeUI.h"
#include "game/ui/dialogs/CUISign.h"
#include "game/ui/dialogs/CompensateUI.h"
#include "tests/game/ui/screens/LobbyFixture.h"

namespace front_end_test {
namespace {

// Runs the lobby on chosen calendar days to see which awards, notices and calendars come up. The
// fixture sets popUps, so open() leaves the pop-ups on, and starts each test with a new profile on
// the 10th. A test then sets the day and the profile, calls open(), steps frames and reads the
// outcome from the profile and the lobby's children. Clock and profile are shared, so the day has
// to be set before the entry it is meant for.
void setToday(int day) { engine::Clock::setFixedTime(engine::Clock::fromUtc(2026, 7, day, 12)); }

class LobbyAwards : public Lobby {
 protected:
  LobbyAwards() {
    popUps = true;
    firstLaunch();
  }
  // The fixed time is global; without this, later tests would still run on the last day set here.
  ~LobbyAwards() override { engine::Clock::setFixedTime(std::nullopt); }

  // A new profile, first launched on the 10th (the screen before it gone).
  void firstLaunch() {
    world.run(engine::Scene::create());
    // Comes before the profile is made, because the award days are counted from the first launch.
    setToday(10);
    freshProfile();
    // The result is not needed: the call makes sure the profile is first accessed while the clock
    // shows the 10th.
    user();
  }
  // The notices of that type on the lobby, with their z orders.
  std::vector<int> noticesOf(int type) const {
    // An empty list means no such notice, so one comparison checks both the number of notices and
    // their z orders.
    std::vector<int> z;
    for (engine::Node* child : lobby->getChildren())
      if (auto* notice = dynamic_cast<CNoticeUI*>(child); notice && notice->m_noticeType == type)
        z.push_back(notice->getLocalZOrder());
    return z;
  }
  CUISign* calendar() const { return dynamic_cast<CUISign*>(lobby->getChildByName(CUISign::kName)); }
  // An item the profile does not hold counts as 0, so callers need no null check.
  unsigned itemCount(unsigned id) const { return user()->getItem(id) ? user()->getItem(id)->getCount() : 0; }
};

TEST_F(LobbyAwards, AwardsComeWithTheDaysOrTheServerAndOnlyOnce) {
  struct Case {
    const char* name;
    // Counted from the 10th, the skill award is due from the second day and the dragon from the
    // fourth, so the 13th brings both at once. The server's value acts on the first day already,
    // and there 4 brings the dragon without the skill.
    int day, isSign;
    bool skill, dragon;
  } cases[] = {
      {"the first day", 10, 0, false, false}, {"the second day", 11, 0, true, false},
      {"the third day", 12, 0, true, false},  {"the fourth day", 13, 0, true, true},
      {"the server's 2", 10, 2, true, false}, {"the server's 4", 10, 4, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own new profile, since the award flags are stored and would carry over.
    firstLaunch();
    user()->m_isSign = c.isSign;
    setToday(c.day);
    open();
    // Three frames, because the lobby checks on each frame and a repeated grant would show up
    // here.
    world.step(3);
    EXPECT_EQ(user()->isSkillAwarded(), c.skill);
    EXPECT_EQ(user()->isDragonAwarded(), c.dragon);
    EXPECT_EQ(user()->findSkillWithTID(5) != nullptr, c.skill);
    EXPECT_EQ(user()->findHeroWithTID(3) != nullptr, c.dragon);
    EXPECT_EQ(noticesOf(CNoticeUI::SKILL_AWARD), c.skill ? std::vector<int>{99998} : std::vector<int>{});
    EXPECT_EQ(noticesOf(CNoticeUI::DRAGON_AWARD), c.dragon ? std::vector<int>{99990} : std::vector<int>{});
    // The profile starts with 8000 and the skill award adds 4000; a second grant would make 16000.
    // The dragon adds no crystals.
    EXPECT_EQ(user()->getCrystal(), c.skill ? 12000u : 8000u);
    if (c.skill) {
      EXPECT_EQ(itemCount(1), 1u);
      EXPECT_EQ(itemCount(4), 8u);
      EXPECT_EQ(itemCount(3), 3u);
      EXPECT_EQ(user()->getItem(5), nullptr) << "the profile refuses item 5";
    }
    // Granted once: the flags are kept, later frames and entries add nothing.
    restartProfile();
    // The clock still shows the case's day, so for the cases that go by day the stored flags are
    // what holds a second grant back.
    open();
    world.step(3);
    EXPECT_EQ(user()->getCrystal(), c.skill ? 12000u : 8000u);
    EXPECT_TRUE(noticesOf(CNoticeUI::SKILL_AWARD).empty());
    EXPECT_TRUE(noticesOf(CNoticeUI::DRAGON_AWARD).empty());
  }
}

TEST_F(LobbyAwards, TheFirstAwardIsHeldAtTheCapAndAddsNoSecondSkill) {
  // Only 100 below the cap, so the award's 4000 would overshoot and the total has to stop at
  // exactly kCrystalMax.
  user()->setCrystal(CUser::kCrystalMax - 100);
  // Owning the skill already does not hold back the rest: the flag is set and the eight pieces of
  // item 4 still arrive.
  user()->Addskill(CSkill::create(5));
  setToday(11);
  open();
  world.step();
  EXPECT_TRUE(user()->isSkillAwarded());
  EXPECT_EQ(user()->getCrystal(), CUser::kCrystalMax);
  EXPECT_NE(user()->findSkillWithTID(5), nullptr);
  EXPECT_EQ(itemCount(4), 8u);
}

TEST_F(LobbyAwards, AnOwnedDarkDragonIsNeverAwarded) {
  user()->AddHero(CHero::create(3, 1));
  // The raised HP level marks this dragon, so the last check would notice if a new one had
  // replaced it.
  user()->findHeroWithTID(3)->levelUptoNextHP(true);
  // Well past the 13th, when the dragon falls due, so ownership is what prevents the award.
  setToday(20);
  open();
  world.step(3);
  EXPECT_FALSE(user()->isDragonAwarded());
  EXPECT_TRUE(noticesOf(CNoticeUI::DRAGON_AWARD).empty());
  EXPECT_EQ(user()->findHeroWithTID(3)->getHPLv(), 2) << "the owned dragon is kept as it was";
}

TEST_F(LobbyAwards, ACompensationOpensItsNoticeOnTheNextFrameOnce) {
  open();
  // Lets the lobby run a frame first, so the compensation arrives while it is already open.
  world.step();
  HttpManager* http = HttpManager::instance();
  http->m_compensations = {100, 1, 0, 2, 0};
  // The flag is raised after the values are in place. The lobby lowers it when it opens the
  // notice, which keeps later frames from opening another.
  http->m_isCompensation = true;
  world.step();
  std::vector<CompensateUI*> shown;
  for (engine::Node* child : lobby->getChildren())
    if (auto* notice = dynamic_cast<CompensateUI*>(child)) shown.push_back(notice);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getLocalZOrder(), CompensateUI::kZOrder);
  EXPECT_EQ(shown[0]->m_compensations, (std::array<int, 5>{100, 1, 0, 2, 0}));
  EXPECT_FALSE(http->m_isCompensation);
  world.step(3);
  int count = 0;
  for (engine::Node* child : lobby->getChildren()) count += dynamic_cast<CompensateUI*>(child) != nullptr;
  EXPECT_EQ(count, 1);
}

TEST_F(LobbyAwards, OpeningPopUpsOverSeveralEntriesOfARun) {
  // The first entry shows the one-time notice; after its two pages the calendar opens, closable.
  open();
  ASSERT_EQ(noticesOf(CNoticeUI::NOTICE), std::vector<int>{9999});
  EXPECT_EQ(calendar(), nullptr);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  // The calendar follows the notice only once a frame has run.
  world.step();
  EXPECT_TRUE(noticesOf(CNoticeUI::NOTICE).empty());
  ASSERT_NE(calendar(), nullptr);
  EXPECT_EQ(calendar()->getLocalZOrder(), CUISign::kZOrder);
  EXPECT_NE(calendar()->getCloseButton(), nullptr);
  EXPECT_EQ(showing<CLobby>(), lobby) << "the keys went to the notice and the calendar, not to the stage entry";

  // Signing in closes it; a later entry the same day opens nothing.
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  // The calendar is expected to be gone only after this stretch of time, not right after the keys.
  world.stepSeconds(1.1f);
  EXPECT_EQ(calendar(), nullptr);
  open();
  EXPECT_TRUE(noticesOf(CNoticeUI::NOTICE).empty());
  EXPECT_EQ(calendar(), nullptr);

  // The next day's entry opens the calendar at once, without its close button.
  setToday(11);
  open();
  // The skill award falls due on this day too; asking for one type keeps its notice out of the
  // check.
  EXPECT_TRUE(noticesOf(CNoticeUI::NOTICE).empty());
  ASSERT_NE(calendar(), nullptr);
  EXPECT_EQ(calendar()->getCloseButton(), nullptr);
}

TEST_F(LobbyAwards, TheNoticeOpensNoCalendarWhenNoSignInIsDue) {
  // Saved while the clock shows the 10th, the same day on which the lobby is entered below.
  user()->m_signOpentimes = 1;
  user()->saveSignInfoToLocalFile();  // signed in today
  open();
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step();
  EXPECT_TRUE(noticesOf(CNoticeUI::NOTICE).empty());
  EXPECT_EQ(calendar(), nullptr);
}

TEST_F(LobbyAwards, TheSignInButtonOpensTheCalendarWithItsCloseButton) {
  // With the one-time notice marked as seen and today's sign-in saved, nothing opens by itself.
  // The tap therefore reaches the button, and the calendar that appears comes from it.
  user()->setNotified();
  user()->m_signOpentimes = 1;
  user()->saveSignInfoToLocalFile();
  open();
  ASSERT_EQ(calendar(), nullptr);
  world.tap(centreOf(lobby->getEntry(CLobby::SIGN)));
  world.step();
  ASSERT_NE(calendar(), nullptr);
  EXPECT_NE(calendar()->getCloseButton(), nullptr);
  EXPECT_EQ(takeEffects(), (std::vector<std::string>{"sound/button.mp3"}));
  // The hidden close button closes it again.
  world.touchBegan(1, centreOf(calendar()->getCloseButton()));
  world.step();
  EXPECT_EQ(calendar(), nullptr);
}

}  // namespace
}  // namespace front_end_test
