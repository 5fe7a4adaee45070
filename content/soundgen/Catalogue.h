#pragma once
// Every sound of the pack by its content name, with its declared length.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Score.h"

namespace soundgen {

struct SoundInfo {
  std::string name;  // content name, "sound/jinbi.ogg"
  bool loop;         // music, played on repeat
  size_t frames;     // exact length in samples
};

const std::vector<SoundInfo>& catalogue();
const SoundInfo* findSound(const std::string& name);
// The composition behind a music name; empty for an effect or an unknown name.
std::optional<Track> trackOf(const std::string& name);
// The finished, levelled samples of a sound in [-1, 1]; empty for an unknown name.
std::vector<float> renderSound(const std::string& name);

// Levels the pack is made to: music at a steady average, effects judged by
// their loudest 50 ms, both kept under their ceilings.
constexpr double kMusicRmsDb = -18.0;
constexpr double kMusicCeiling = 0.85;
constexpr double kEffectWindow = 0.05;
constexpr double kEffectCeiling = 0.5;

}  // namespace soundgen
