/*
 * Ties content names to the functions that produce the sounds, in one table for music and one for
 * effects. The catalogue lists both with their lengths, and renderSound finds a name in the same
 * tables, renders it and levels the result. An effect's listed length and the length asked of its
 * generator both come from framesOf, so the two agree.
 */
#include "Catalogue.h"

#include "Effects.h"
#include "Mixer.h"
#include "Tracks.h"

namespace soundgen {

namespace {

struct Music {
  const char* name;
  Track (*compose)();
};

const Music kMusic[] = {
    {"sound/bossbackground0.ogg", titleTrack}, {"sound/bossbackground1.ogg", storyTrack},
    {"sound/bossbackground2.ogg", lobbyTrack}, {"sound/bossbackground3.ogg", battleTrack},
    {"sound/gameboss.ogg", bossTrack},
};

struct Effect {
  const char* name;
  double seconds;
  double rmsDb;  // loudness of its loudest 50 ms
  std::vector<float> (*make)(size_t);
};

const Effect kEffects[] = {
    {"sound/Beep.mp3", 0.16, -17, beepEffect},       {"sound/button.mp3", 0.1, -17, buttonEffect},
    {"sound/touch.mp3", 0.07, -19, touchEffect},     {"sound/equip.mp3", 0.7, -16, equipEffect},
    {"sound/logo.mp3", 0.6, -15, logoEffect},        {"sound/start.ogg", 1.0, -15, startEffect},
    {"sound/jinbi.ogg", 0.45, -17, coinEffect},      {"sound/mobs_dead.ogg", 0.8, -14, explosionEffect},
    {"sound/sb.ogg", 0.4, -16, pickupEffect},        {"sound/shua.ogg", 0.45, -18, whooshEffect},
};

// Adding a half rounds to the nearest frame, so a product of 3086.9999 gives 3087 and not 3086.
size_t framesOf(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

}  // namespace

const std::vector<SoundInfo>& catalogue() {
  // Built once, on the first call, and never changed afterwards, so pointers from findSound stay
  // valid. Music has no stored length, so each track is composed here to learn it.
  static const std::vector<SoundInfo> all = [] {
    std::vector<SoundInfo> v;
    for (const Music& m : kMusic) v.push_back({m.name, true, m.compose().frames()});
    for (const Effect& e : kEffects) v.push_back({e.name, false, framesOf(e.seconds)});
    return v;
  }();
  return all;
}

const SoundInfo* findSound(const std::string& name) {
  for (const SoundInfo& s : catalogue())
    if (s.name == name) return &s;
  return nullptr;
}

std::optional<Track> trackOf(const std::string& name) {
  for (const Music& m : kMusic)
    if (name == m.name) return m.compose();
  return std::nullopt;
}

std::vector<float> renderSound(const std::string& name) {
  if (std::optional<Track> track = trackOf(name)) {
    std::vector<float> loop = renderLoop(*track);
    // The window is the whole loop, which makes the target an average over all of it, while
    // effects below are measured over kEffectWindow.
    level(loop, static_cast<double>(loop.size()) / kSampleRate, kMusicRmsDb, kMusicCeiling);
    return loop;
  }
  for (const Effect& e : kEffects) {
    if (name != e.name) continue;
    std::vector<float> samples = e.make(framesOf(e.seconds));
    level(samples, kEffectWindow, e.rmsDb, kEffectCeiling);
    return samples;
  }
  return {};
}

}  // namespace soundgen
