#pragma once
// The calendar clock: UTC seconds since the epoch, settable by tests.

#include <ctime>
#include <optional>

namespace engine {

class Clock {
 public:
  // The current UTC time, or the fixed time a test has set.
  static std::time_t now();
  // Broken-down UTC calendar time of `t`.
  static std::tm utc(std::time_t t);
  // Seconds of a UTC date and time (month 1-12, day 1-31).
  static std::time_t fromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static void setFixedTime(std::optional<std::time_t> t);
  static void advance(std::time_t seconds);  // moves a fixed time on; no effect on the real clock
};

}  // namespace engine
