#pragma once
// The calling thread's CPU time, the clock Google Benchmark's rate counters
// divide by: a floor timed on it compares with the measured frames on one
// clock, and time the thread spends switched out (a busy machine) counts in neither.

#include <ctime>

inline double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
