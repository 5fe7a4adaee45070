/*
 * Keeps the process-wide backend in one slot guarded by a mutex. Callers receive their own
 * shared_ptr, so replacing the backend never destroys one they still hold.
 */
#include "engine/audio/AudioEngine.h"

#include <mutex>

#include "engine/audio/silent/SilentAudioEngine.h"

namespace engine {
namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<AudioEngine> backend = std::make_shared<SilentAudioEngine>();
};

Installed& installed() {
  static Installed s;
  return s;
}

}  // namespace

std::shared_ptr<AudioEngine> AudioEngine::instance() {
  Installed& s = installed();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.backend;
}

void AudioEngine::install(std::shared_ptr<AudioEngine> backend) {
  if (!backend) backend = std::make_shared<SilentAudioEngine>();
  Installed& s = installed();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Without other holders the old backend is destroyed here, with the mutex still held.
  s.backend = std::move(backend);
}

}  // namespace engine
