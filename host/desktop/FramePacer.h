#pragma once
// Keeps frames at the engine's frame interval whatever the display's refresh
// rate: each frame has a deadline one interval after the previous one; the
// pacer sleeps until it. A host that fell behind by more than a few frames
// starts counting again from now instead of rushing to catch up.

#include <cstdint>
#include <functional>

namespace host {

class FramePacer {
 public:
  using NowFn = std::function<uint64_t()>;         // nanoseconds, monotonic
  using SleepFn = std::function<void(uint64_t)>;  // nanoseconds

  FramePacer(NowFn now, SleepFn sleep);
  void setInterval(double seconds);
  // Waits for the next frame's deadline.
  void waitForNextFrame();
  void restart();  // after a pause (minimised window)

 private:
  NowFn m_now;
  SleepFn m_sleep;
  uint64_t m_interval = 25000000;
  uint64_t m_deadline = 0;
};

}  // namespace host
