/*
 * Paces a loop by advancing a stored deadline, not by sleeping a fixed time, so a late frame
 * shortens the next wait.
 */
#include "host/desktop/FramePacer.h"

#include <utility>

namespace host {

FramePacer::FramePacer(NowFn now, SleepFn sleep) : m_now(std::move(now)), m_sleep(std::move(sleep)) { restart(); }

void FramePacer::setInterval(double seconds) {
  if (seconds > 0.0) m_interval = static_cast<uint64_t>(seconds * 1e9);
}

void FramePacer::restart() { m_deadline = m_now() + m_interval; }

void FramePacer::waitForNextFrame() {
  uint64_t now = m_now();
  if (now < m_deadline) {
    m_sleep(m_deadline - now);
    m_deadline += m_interval;
  } else if (now - m_deadline > 4 * m_interval) {
    m_deadline = now + m_interval;
  } else {
    // With 25 ms intervals, arriving 10 ms late skips the sleep and leaves 15 ms to the next
    // deadline.
    m_deadline += m_interval;
  }
}

}  // namespace host
