// Loading the whole content pack through the table layer, beside a bare
// TinyXML parse of the same files (the "x_bare_parse" counter is the ratio of
// the two), and the expression scanner's speed in bytes per nanosecond.
// Both sides are timed on the thread's CPU clock, the one the benchmark's own
// rates use, so time the thread spends switched out on a busy machine counts
// in neither. Run with DRAGON_SOURCE_DIR set to the source tree (ctest does).

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/ThreadCpuClock.h"
#include "engine/base/Log.h"
#include "game/data/Expressions.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"

namespace {

double secondsSince(double start) { return threadCpuSeconds() - start; }

// The bytes of every XML file of the pack, read by their names inside the
// content root as the tables read them; none when one cannot be read.
std::vector<std::string> packFiles() {
  const std::filesystem::path root = sourceContentDir();
  std::vector<std::string> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(root / "xml", error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() != ".xml") continue;
    auto text = engine::FileUtils::instance().getStringFromFile(it->path().lexically_relative(root).string());
    if (!text) return {};
    files.push_back(std::move(*text));
  }
  if (error) return {};
  return files;
}

void BM_LoadContentPack(benchmark::State& state) {
  engine::setLogToStderr(false);
  engine::FileUtils::instance().setContentRoot(sourceContentDir());
  setScreenInfo({800.0f, 480.0f, 1280.0f, 720.0f});
  const std::vector<std::string> files = packFiles();
  if (files.empty()) {
    state.SkipWithError(("cannot read the pack's tables under " + sourceContentDir()).c_str());
    return;
  }
  double tables = 0, bare = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    double start = threadCpuSeconds();
    for (const std::string& file : files) {
      TiXmlDocument document;
      document.Parse(file.c_str(), nullptr, TIXML_ENCODING_UTF8);
      benchmark::DoNotOptimize(document.FirstChild());
      bytes += file.size();
    }
    bare += secondsSince(start);
    start = threadCpuSeconds();
    loadContentPack();
    tables += secondsSince(start);
    state.PauseTiming();
    resetSingletons();
    state.ResumeTiming();
  }
  state.counters["tables_ms"] = benchmark::Counter(tables * 1e3 / state.iterations());
  state.counters["bare_parse_ms"] = benchmark::Counter(bare * 1e3 / state.iterations());
  state.counters["x_bare_parse"] = benchmark::Counter(bare > 0 ? tables / bare : 0);
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_LoadContentPack)->Unit(benchmark::kMillisecond);

void BM_ExpressionScan(benchmark::State& state) {
  std::string text;
  while (text.size() < 64 * 1024)
    text += "obb(0,0,44,34,\"index(1)\"),bullet_common(29,0.0f,0.0f)effect(0.3,\"cd(0,4)\",\"bullet_shot(1,0,0)\")";
  const double start = threadCpuSeconds();
  for (auto _ : state) {
    ExpItemList items;
    benchmark::DoNotOptimize(_expressions(text.c_str(), items));
  }
  const double seconds = secondsSince(start);
  const double bytes = static_cast<double>(text.size()) * state.iterations();
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["bytes_per_ns"] = benchmark::Counter(seconds > 0 ? bytes / (seconds * 1e9) : 0);
}
BENCHMARK(BM_ExpressionScan);

}  // namespace
