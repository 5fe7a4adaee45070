#pragma once
// A backend that plays nothing and records every call as one line of text, for
// tests and for runs without a sound device. Lines look like
//   "playEffect sound/a.ogg loop=0 pitch=1 pan=0 gain=1"
//   "setMusicVolume 0.5"   "stopMusic release=1"   "stopAllEffects"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

class SilentAudioEngine : public AudioEngine {
 public:
  void setEffectsVolume(float volume) override;
  void setMusicVolume(float volume) override;
  void playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
  void preloadEffect(const std::string& name) override;
  void stopAllEffects() override;
  void preloadMusic(const std::string& name) override;
  void playMusic(const std::string& name, bool loop) override;
  void stopMusic(bool releaseData) override;

  std::vector<std::string> calls() const;
  // Waits until at least `count` calls are recorded; false when the time runs out first.
  bool waitForCalls(size_t count, std::chrono::milliseconds timeout) const;

 private:
  void record(std::string line);

  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::vector<std::string> m_calls;
};

}  // namespace engine
