// The sound generator's share of the build: composing and rendering the
// busiest music loop, encoding a minute to Ogg Vorbis, and making every effect.
// The build runs one generator process a file in parallel, so the slowest
// track bounds the wall time.

#include <benchmark/benchmark.h>

#include "Catalogue.h"
#include "Encoders.h"

namespace {

void BM_RenderBattleLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(soundgen::renderSound("sound/bossbackground3.ogg"));
  state.counters["audio_s_per_s"] = benchmark::Counter(
      static_cast<double>(soundgen::findSound("sound/bossbackground3.ogg")->frames) / soundgen::kSampleRate,
      benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RenderBattleLoop)->Unit(benchmark::kMillisecond);

// A minute of sound to encode: the effects over and over (the encoder's cost
// hardly depends on what it encodes, and they are quick to make).
std::vector<float> aMinuteOfSound() {
  std::vector<float> effects, minute;
  for (const soundgen::SoundInfo& s : soundgen::catalogue())
    if (!s.loop) {
      std::vector<float> v = soundgen::renderSound(s.name);
      effects.insert(effects.end(), v.begin(), v.end());
    }
  while (minute.size() < 60u * soundgen::kSampleRate) minute.insert(minute.end(), effects.begin(), effects.end());
  return minute;
}

void BM_EncodeAMinuteToOgg(benchmark::State& state) {
  const std::vector<float> minute = aMinuteOfSound();
  for (auto _ : state) benchmark::DoNotOptimize(soundgen::encodeOgg(minute, 1, 0.4f));
}
BENCHMARK(BM_EncodeAMinuteToOgg)->Unit(benchmark::kMillisecond);

void BM_MakeEveryEffect(benchmark::State& state) {
  for (auto _ : state)
    for (const soundgen::SoundInfo& s : soundgen::catalogue())
      if (!s.loop) benchmark::DoNotOptimize(soundgen::renderSound(s.name));
}
BENCHMARK(BM_MakeEveryEffect)->Unit(benchmark::kMillisecond);

}  // namespace
