/*
 * Gives calendar time from either the system clock or a fixed value, and converts between UTC
 * fields and epoch seconds by arithmetic, without the local time zone.
 */
#include "engine/platform/Clock.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<bool> g_fixed{false};
std::atomic<std::time_t> g_fixedTime{0};

// Days from 1970-01-01 to the civil date (proleptic Gregorian), valid for all years.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Years start in March here, so a leap day falls at the end. For 1970-01-01, y is 1969, era 4,
  // yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 gives day 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}
}  // namespace

std::time_t Clock::now() { return g_fixed ? g_fixedTime.load() : std::time(nullptr); }

std::tm Clock::utc(std::time_t t) {
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

std::time_t Clock::fromUtc(int year, int month, int day, int hour, int minute, int second) {
  long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return static_cast<std::time_t>(days * 86400 + hour * 3600 + minute * 60 + second);
}

void Clock::setFixedTime(std::optional<std::time_t> t) {
  // The time is stored before the flag, so a thread that sees the flag newly set reads the new
  // time.
  g_fixedTime = t.value_or(0);
  g_fixed = t.has_value();
}

void Clock::advance(std::time_t seconds) {
  if (g_fixed) g_fixedTime += seconds;
}

}  // namespace engine
