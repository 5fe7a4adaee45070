/*
 * Turns each engine call into a line of text and appends it to one list. The list is guarded by a
 * mutex, so a test can read it or wait on it while another thread makes the calls.
 */
#include "engine/audio/silent/SilentAudioEngine.h"

#include <sstream>

namespace engine {
namespace {

// Shortest form of a float: 1 rather than 1.000000, 0.5 rather than 0.500000.
std::string num(float v) {
  // Default stream formatting keeps six significant digits: 0.1234567 is recorded as 0.123457.
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

void SilentAudioEngine::record(std::string line) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(line));
  }
  // Notifying after the lock is gone lets a woken waiter take the mutex at once.
  m_changed.notify_all();
}

void SilentAudioEngine::setEffectsVolume(float volume) { record("setEffectsVolume " + num(volume)); }

void SilentAudioEngine::setMusicVolume(float volume) { record("setMusicVolume " + num(volume)); }

void SilentAudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
  record("playEffect " + name + " loop=" + (loop ? "1" : "0") + " pitch=" + num(pitch) + " pan=" + num(pan) +
         " gain=" + num(gain));
}

void SilentAudioEngine::preloadEffect(const std::string& name) { record("preloadEffect " + name); }

void SilentAudioEngine::stopAllEffects() { record("stopAllEffects"); }

void SilentAudioEngine::preloadMusic(const std::string& name) { record("preloadMusic " + name); }

void SilentAudioEngine::playMusic(const std::string& name, bool loop) {
  record("playMusic " + name + " loop=" + (loop ? "1" : "0"));
}

void SilentAudioEngine::stopMusic(bool releaseData) { record(std::string("stopMusic release=") + (releaseData ? "1" : "0")); }

std::vector<std::string> SilentAudioEngine::calls() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_calls;
}

bool SilentAudioEngine::waitForCalls(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  // The condition is checked before sleeping and after each wake-up, so calls recorded earlier
  // count and a count of 0 returns true immediately.
  return m_changed.wait_for(lock, timeout, [&] { return m_calls.size() >= count; });
}

}  // namespace engine
