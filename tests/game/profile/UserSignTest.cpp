// The calendar arithmetic and the daily sign-in.
#include "tests/game/profile/ProfileFixture.h"

using namespace profile_test;

// Keeps its own way to move the first launch to a chosen date, because both the sign-in count and
// the calendar start depend on when the profile was first launched.
class UserSignTest : public ProfileFixture {
 protected:
  // A profile first launched on that date.
  CUser* launchedOn(int year, int month, int day) {
    // The folder is emptied first, since a profile built from leftover files would keep the first
    // launch date stored in them. The clock is set before the restart so that the new profile
    // takes that date as its first launch.
    std::filesystem::remove_all(save.path());
    std::filesystem::create_directories(save.path());
    setToday(year, month, day);
    restart();
    return user();
  }
  int statusOf(CUser* u, unsigned tid) {
    for (const SUserSignDay& d : u->m_signDays)
      if (d.tid == tid) return d.status;
    // A tid without an entry gives -1, so a missing day shows up as a failed comparison.
    return -1;
  }
};

// 1900 is divisible by 100 but not by 400 and has 28 days in February, while 2000 has 29. A month
// outside 1 to 12 gives 0 days.
TEST_F(UserSignTest, DaysInMonth) {
  struct Case {
    int year, month, days;
  } cases[] = {{1900, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2023, 2, 28}, {2015, 13, 0}, {2015, 0, 0},
               {2015, 4, 30}, {2015, 12, 31}, {2015, 1, 31}, {2015, 11, 30}};
  for (const auto& c : cases) EXPECT_EQ(CUser::GetDaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// Both ends count: 30 and 31 December plus 1 and 2 January make 4. A date before the first launch
// gives 1, and so does one two calendar years after it.
TEST_F(UserSignTest, SignDaysCountFromTheFirstLaunch) {
  struct Case {
    int y0, m0, d0, y1, m1, d1, days;
  } cases[] = {
      {2025, 12, 30, 2026, 1, 2, 4},   // over the new year
      {2026, 3, 1, 2026, 3, 1, 1},     // the first day itself
      {2024, 2, 28, 2024, 3, 1, 3},    // a leap February
      {2026, 5, 1, 2026, 3, 1, 1},     // a later month of the same year
      {2026, 3, 9, 2026, 3, 2, 1},     // a later day of the same month: never below 1
      {2024, 6, 1, 2026, 6, 2, 1},     // two years back
  };
  for (const auto& c : cases) {
    CUser* u = launchedOn(c.y0, c.m0, c.d0);
    setToday(c.y1, c.m1, c.d1);
    EXPECT_EQ(u->getSignDays(), c.days) << c.y0 << "-" << c.m0 << "-" << c.d0;
  }
}

// Two things decide whether a sign-in is due: the opening count and the date of the last saved
// activity. A count of 0 makes it due on the same day. With a count of 1 it becomes due when the
// date changes, and saving the sign info moves the last activity to today and ends it.
TEST_F(UserSignTest, SignIsDueOnANewDayOrBeforeTheFirstOpening) {
  CUser* u = user();
  u->initSign();
  EXPECT_TRUE(u->isSign()) << "never opened";
  u->m_signOpentimes = 1;
  EXPECT_FALSE(u->isSign()) << "signed today";
  setToday(2026, 6, 16);
  EXPECT_TRUE(u->isSign());
  u->saveSignInfoToLocalFile();
  EXPECT_FALSE(u->isSign());
}

TEST_F(UserSignTest, CalendarDaysCountFromTheDayItWasFirstOpened) {
  CUser* u = launchedOn(2026, 6, 10);
  u->initSign();
  EXPECT_EQ(u->m_signStartDay, 10);
  EXPECT_EQ(u->m_signRepairCount, 3);
  ASSERT_EQ(u->m_signPackages.size(), 2u);
  ASSERT_EQ(u->m_signDays.size(), 5u);
  // Calendar day n has tid 10 + n in this table, so the checks below can name days by tid.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(u->m_signDays[i].tid, 11 + i) << "ordered by day";
  EXPECT_EQ(statusOf(u, 11), SUserSignDay::AVAILABLE);
  // Day 1 is put back to AHEAD so that the next initSign would have a reason to mark it missed.
  u->m_signDays[0].status = SUserSignDay::AHEAD;  // day 1 not taken

  setToday(2026, 6, 12);
  // Counted from start day 10, the 12th is calendar day 12 - 10 + 1 = 3, which is tid 13. Day 2
  // has passed untaken and day 4 is still to come.
  u->initSign();
  EXPECT_EQ(statusOf(u, 13), SUserSignDay::AVAILABLE);
  EXPECT_EQ(statusOf(u, 12), SUserSignDay::MISSED);
  EXPECT_EQ(statusOf(u, 11), SUserSignDay::AHEAD) << "day 1 is never marked missed";
  EXPECT_EQ(statusOf(u, 14), SUserSignDay::AHEAD);
  int available = -1, taken = -1;
  u->m_signDays[4].status = SUserSignDay::TAKEN;
  // The one available day is tid 13 and the one taken is tid 15, set by hand above. Starting both
  // at -1 shows that the call writes them even if a count were 0.
  u->getSignToMonCount(available, taken);
  EXPECT_EQ(available, 1);
  EXPECT_EQ(taken, 1);

  // A new month starts the calendar again from that day.
  setToday(2026, 7, 3);
  // m_signMonth counts from 0, so July is 6. The old statuses are dropped: tid 15 was TAKEN in
  // June and is AHEAD again here.
  u->initSign();
  EXPECT_EQ(u->m_signMonth, 6);
  EXPECT_EQ(u->m_signStartDay, 3);
  EXPECT_EQ(statusOf(u, 11), SUserSignDay::AVAILABLE);
  EXPECT_EQ(statusOf(u, 15), SUserSignDay::AHEAD);
}

// A year the tables don't cover still becomes the current sign year and the last activity year;
// the day and package lists stay empty.
TEST_F(UserSignTest, YearWithoutTableLeavesTheListsEmpty) {
  CUser* u = launchedOn(2031, 2, 1);
  u->initSign();
  EXPECT_EQ(u->m_signYear, 2031);
  EXPECT_TRUE(u->m_signDays.empty());
  EXPECT_TRUE(u->m_signPackages.empty());
  EXPECT_EQ(u->m_lastSignYear, 2031);
}

TEST_F(UserSignTest, DayEntryWhoseRecordIsGoneIsSkipped) {
  CUser* u = user();
  u->initSign();
  // No table record has tid 999, so its calendar day can't be worked out and its status must stay
  // as it was, while the known days are still updated.
  u->m_signDays.push_back({999, SUserSignDay::AHEAD});
  setToday(2026, 6, 20);
  u->initSign();
  EXPECT_EQ(statusOf(u, 999), SUserSignDay::AHEAD);
  EXPECT_EQ(statusOf(u, 15), SUserSignDay::MISSED);
}

TEST_F(UserSignTest, HostileStartDayCountsAsLongAgo) {
  // The third number is the start day. As a signed 32-bit value 0x80000000 is -2147483648, and
  // subtracting that from a day of the month overflows an int. The expected result is that of a
  // start long past, so the stored day 2, tid 12, becomes missed.
  writePlain("tmp5_1.5.0.dt", le32(2026) + le32(5) + le32(0x80000000u) + le32(0) + le32(2026) + le32(5) + le32(14) +
                                  le32(0) + le32(1) + le32(12) + le32(0));
  restart();
  CUser* u = user();
  u->initSign();
  EXPECT_EQ(statusOf(u, 12), SUserSignDay::MISSED);
}

// A clock set back never starts a month again nor makes a day ready.
TEST_F(UserSignTest, AClockSetBackMakesNothingReady) {
  CUser* u = launchedOn(2026, 6, 10);
  u->initSign();
  u->m_signDays[0].status = SUserSignDay::TAKEN;
  setToday(2026, 6, 13);
  // The cases below set the clock behind this saved date. The 13th is day 4 counted from the 10th,
  // hence tid 14.
  u->saveSignInfoToLocalFile();  // last activity on the 13th
  u->initSign();
  ASSERT_EQ(statusOf(u, 14), SUserSignDay::AVAILABLE);
  u->m_signDays[3].status = SUserSignDay::TAKEN;

  struct Case {
    const char* name;
    int year, month, day;
  } cases[] = {{"a day behind the last activity", 2026, 6, 12},
               {"the month before", 2026, 5, 20},
               {"the year before", 2025, 6, 11}};
  // The cases share one profile without a restart, so each one also shows that the one before left
  // the month, start day and statuses alone. The two taken days are tids 11 and 14.
  for (const Case& c : cases) {
    setToday(c.year, c.month, c.day);
    u->initSign();
    EXPECT_EQ(u->m_signMonth, 5) << c.name;
    EXPECT_EQ(u->m_signStartDay, 10) << c.name;
    int available = -1, taken = -1;
    u->getSignToMonCount(available, taken);
    EXPECT_EQ(available, 0) << c.name;
    EXPECT_EQ(taken, 2) << c.name;
  }
  // Back on a later day, the calendar goes on where it was.
  setToday(2026, 6, 14);
  u->initSign();
  // The 14th lies after the last activity and is day 14 - 10 + 1 = 5 of the unchanged start day,
  // so tid 15 opens.
  EXPECT_EQ(statusOf(u, 15), SUserSignDay::AVAILABLE);
}
