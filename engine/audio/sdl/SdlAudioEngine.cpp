/*
 * Plays sound through SDL_mixer, turning content names into file paths first. An effect is decoded
 * on first use or preload and then stays cached until the engine is destroyed. Music moves through
 * two slots: a preloaded track waits in one and is handed to the playing slot when its name is
 * asked for. The engine owns the chunks and tracks it loads, and frees them before closing the
 * mixer.
 */
#include "engine/audio/sdl/SdlAudioEngine.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kEffectChannels = 16;

// Adding 0.5 rounds to the nearest step: with a maximum of 128, a volume of 0.3 is 38.4 and
// becomes 38.
int mixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Takes how far the sound leans away from this speaker; negative values clamp to full level. A pan
// of 0.5 gives left 128 and right 255.
Uint8 panLevel(float side) { return static_cast<Uint8>(255.0f * (1.0f - std::clamp(side, 0.0f, 1.0f)) + 0.5f); }

std::optional<std::string> soundPath(const std::string& name) {
  auto path = FileUtils::instance().fullPathForFilename(name);
  if (!path) log("ENGINE", "sound not found: %s", name.c_str());
  return path;
}

}  // namespace

std::shared_ptr<SdlAudioEngine> SdlAudioEngine::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("ENGINE", "no audio: %s", SDL_GetError());
    return nullptr;
  }
  int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
  // A missing decoder is only logged: the device still opens and the other formats still play.
  if ((Mix_Init(wanted) & wanted) != wanted) log("ENGINE", "audio decoders missing: %s", Mix_GetError());
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    log("ENGINE", "cannot open the audio device: %s", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::shared_ptr<SdlAudioEngine>(new SdlAudioEngine());
}

SdlAudioEngine::~SdlAudioEngine() {
  // Playback stops first, so that nothing is still sounding from the data freed below.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& entry : m_effects)
    if (entry.second) Mix_FreeChunk(entry.second);
  release(m_playing);
  release(m_preloaded);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
  m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(-1, mixerVolume(m_effectsVolume));
}

void SdlAudioEngine::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

Mix_Chunk* SdlAudioEngine::effect(const std::string& name) {
  auto found = m_effects.find(name);
  if (found != m_effects.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  if (auto path = soundPath(name)) {
    chunk = Mix_LoadWAV(path->c_str());
    if (!chunk) log("ENGINE", "cannot decode %s: %s", name.c_str(), Mix_GetError());
  }
  m_effects.emplace(name, chunk);  // a failed name is remembered, so it is reported once
  return chunk;
}

void SdlAudioEngine::playEffect(const std::string& name, bool loop, float /*pitch*/, float pan, float gain) {
  Mix_Chunk* chunk = effect(name);
  if (!chunk) return;
  // -1 picks the first free channel; the loop count is the number of extra plays, so 0 plays once.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: the effect is dropped
  // A channel keeps the volume of its previous effect, so it is set on each play. Gain 0.5 at
  // effects volume 0.5 gives 0.25, which is 32 of 128.
  Mix_Volume(channel, mixerVolume(gain * m_effectsVolume));
  Mix_SetPanning(channel, panLevel(pan), panLevel(-pan));
}

void SdlAudioEngine::preloadEffect(const std::string& name) { effect(name); }

void SdlAudioEngine::stopAllEffects() { Mix_HaltChannel(-1); }

Mix_Music* SdlAudioEngine::loadMusic(const std::string& name) {
  auto path = soundPath(name);
  if (!path) return nullptr;
  Mix_Music* music = Mix_LoadMUS(path->c_str());
  if (!music) log("ENGINE", "cannot decode %s: %s", name.c_str(), Mix_GetError());
  return music;
}

void SdlAudioEngine::release(MusicSlot& slot) {
  if (slot.music) Mix_FreeMusic(slot.music);
  // Clearing the slot makes a second release harmless.
  slot = MusicSlot();
}

void SdlAudioEngine::preloadMusic(const std::string& name) {
  // A track already held in either slot is not loaded again.
  if (m_preloaded.name == name || m_playing.name == name) return;
  release(m_preloaded);
  if (Mix_Music* music = loadMusic(name)) m_preloaded = {name, music};
}

void SdlAudioEngine::playMusic(const std::string& name, bool loop) {
  // Asking for the current track skips loading and starts it again.
  if (m_playing.name != name) {
    Mix_HaltMusic();
    release(m_playing);
    if (m_preloaded.name == name) {
      m_playing = m_preloaded;
      // Ownership has moved to m_playing; leaving the pointer here would free the track twice.
      m_preloaded = MusicSlot();
    } else if (Mix_Music* music = loadMusic(name)) {
      m_playing = {name, music};
    }
  }
  // Music counts plays, not repeats, so once is 1 here where an effect passes 0. After a failed
  // load the slot is empty and nothing plays.
  if (m_playing.music && Mix_PlayMusic(m_playing.music, loop ? -1 : 1) != 0)
    log("ENGINE", "cannot play %s: %s", name.c_str(), Mix_GetError());
}

void SdlAudioEngine::stopMusic(bool releaseData) {
  Mix_HaltMusic();
  // A track that is kept lets playMusic start the same name without loading it.
  if (releaseData) release(m_playing);
}

bool SdlAudioEngine::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }

int SdlAudioEngine::playingEffectCount() const { return Mix_Playing(-1); }

}  // namespace engine
