#pragma once
// The audio engine on SDL2_mixer: effects as decoded chunks kept by name, one
// music track streamed from its file. OGG and MP3 both play. Opening fails (null)
// when SDL has no usable audio device; SDL_AUDIODRIVER=dummy gives one that
// plays into nothing, for machines without sound.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

class SdlAudioEngine : public AudioEngine {
 public:
  // Opens the audio device; null (and a log line) when it cannot.
  static std::shared_ptr<SdlAudioEngine> open();
  ~SdlAudioEngine() override;
  SdlAudioEngine(const SdlAudioEngine&) = delete;
  SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

  void setEffectsVolume(float volume) override;
  void setMusicVolume(float volume) override;
  // Pitch is not supported by the mixer and is ignored.
  void playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
  void preloadEffect(const std::string& name) override;
  void stopAllEffects() override;
  void preloadMusic(const std::string& name) override;
  void playMusic(const std::string& name, bool loop) override;
  void stopMusic(bool releaseData) override;

  bool isMusicPlaying() const;
  // Channels playing an effect right now.
  int playingEffectCount() const;

 private:
  struct MusicSlot {
    std::string name;
    Mix_Music* music = nullptr;
  };

  SdlAudioEngine() = default;
  Mix_Chunk* effect(const std::string& name);
  static Mix_Music* loadMusic(const std::string& name);
  static void release(MusicSlot& slot);

  std::map<std::string, Mix_Chunk*> m_effects;  // null for a name that failed to load
  MusicSlot m_playing;
  MusicSlot m_preloaded;
  float m_effectsVolume = 1.0f;
};

}  // namespace engine
