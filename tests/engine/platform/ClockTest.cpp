/*
 * Checks Clock's conversion of a UTC date to seconds against timegm, and the fixed time that tests
 * can set and move forward.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

using engine::Clock;

TEST(Clock, FromUtcMatchesTheCLibrary) {
  // Includes a leap day and 1 March 2100, which follows 28 February because 2100 is not a leap
  // year.
  struct Case {
    int y, m, d, h, mi, s;
  } cases[] = {{1970, 1, 1, 0, 0, 0}, {2024, 2, 29, 23, 59, 59}, {2025, 1, 1, 12, 0, 0},
               {2035, 12, 31, 0, 0, 1}, {2100, 3, 1, 0, 0, 0}};
  for (const auto& c : cases) {
    std::tm tm{};
    tm.tm_year = c.y - 1900;
    tm.tm_mon = c.m - 1;
    tm.tm_mday = c.d;
    tm.tm_hour = c.h;
    tm.tm_min = c.mi;
    tm.tm_sec = c.s;
    EXPECT_EQ(Clock::fromUtc(c.y, c.m, c.d, c.h, c.mi, c.s), timegm(&tm)) << c.y << "-" << c.m;
  }
}

TEST(Clock, FixedTimeCanBeSetAndAdvanced) {
  std::time_t t = Clock::fromUtc(2026, 12, 31, 23, 0, 0);
  Clock::setFixedTime(t);
  EXPECT_EQ(Clock::now(), t);
  Clock::advance(3600);
  // One hour after 23:00 on 31 December 2026 is midnight on 1 January 2027; tm_mon counts from 0.
  std::tm tm = Clock::utc(Clock::now());
  EXPECT_EQ(tm.tm_year + 1900, 2027);
  EXPECT_EQ(tm.tm_mon, 0);
  EXPECT_EQ(tm.tm_mday, 1);
  Clock::setFixedTime(std::nullopt);
  EXPECT_GT(Clock::now(), t - 86400 * 365);
}
