#pragma once
// The audio engine: sound effects and one music track. The host installs the
// backend once at start-up (SDL2_mixer, or the silent one); the game reaches it
// only through its audio worker, so a backend is called from one thread at a time.
//
// Sound names are content names ("sound/touch.mp3"), resolved through FileUtils.

#include <memory>
#include <string>

namespace engine {

class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  // The installed backend; the silent one until the host installs another.
  static std::shared_ptr<AudioEngine> instance();
  // Replaces the backend (null puts a fresh silent one back). Callers that hold
  // the old one keep it alive until they let go of it.
  static void install(std::shared_ptr<AudioEngine> backend);

  // Volumes are 0.0 to 1.0.
  virtual void setEffectsVolume(float volume) = 0;
  virtual void setMusicVolume(float volume) = 0;

  // Pitch 1.0 is the recorded speed, pan -1.0 (left) to 1.0 (right), gain 0.0 to 1.0.
  virtual void playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) = 0;
  virtual void preloadEffect(const std::string& name) = 0;
  virtual void stopAllEffects() = 0;

  virtual void preloadMusic(const std::string& name) = 0;
  virtual void playMusic(const std::string& name, bool loop) = 0;
  // Stops the music; with releaseData the decoded track is freed as well.
  virtual void stopMusic(bool releaseData) = 0;
};

}  // namespace engine
