// Every stage's scenery: at least three layers, each placed from the
// bottom-left corner inside the field so that the far layer covers its whole
// height, and each layer's tile wide enough that its two copies leave no gap
// at the fastest scroll the level's ramps reach.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>

#include "game/data/ExpressionArgs.h"
#include "tests/content/stages/StageTables.h"
#include "tests/content/stages/StageUse.h"

namespace {

constexpr float kFrame = 0.025f;
constexpr float kVisibleWidth = 800.f, kVisibleHeight = 480.f;

struct PictureSize {
  float width = 0.f, height = 0.f;
};

// The size a PNG's header gives (0 x 0 when the file is missing or not a PNG).
PictureSize pngSize(const std::string& file) {
  std::ifstream in(builtContentDir() + "/" + file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N') return {};
  auto be32 = [&header](int at) {
    return float(uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
                 uint32_t(header[at + 3]));
  };
  return PictureSize{be32(16), be32(20)};
}

// The most the script's ramps can add to the scroll at once (rising) or take
// from it (falling): every ramp of that sign of the script and its
// time-linked scripts running together.
float largestBoost(const std::string& script, float sign) {
  ExpItemList items;
  _expressions(script.c_str(), items);
  float boost = 0.f;
  for (const ExpItem& item : items) {
    if ((item.first == "speed" || item.first == "speedEnd") && argFloat(item.second, 1) * sign > 0.f)
      boost += argFloat(item.second, 1);
    if (item.first == "timeLinked" && !item.second.empty()) boost += largestBoost(item.second[0], sign);
  }
  return boost;
}

class StageScenery : public StageTables, public ::testing::WithParamInterface<StageName> {};

TEST_P(StageScenery, LayersCoverTheFieldAndTileWithoutAGap) {
  const CTGameCopy& level = copy(GetParam().path);
  // Layers as the battle builds them: records of equal speed share one.
  std::map<float, std::vector<const CTCopyBG*>> layers;
  const CTCopyBG* lowest = nullptr;
  for (const auto& entry : level.m_backgroundMap) {
    layers[entry.second->m_speed].push_back(entry.second.get());
    if (!lowest || entry.second->m_child < lowest->m_child) lowest = entry.second.get();
  }
  ASSERT_GE(layers.size(), 3u) << "scenery layers";
  const PictureSize field = pngSize(lowest->m_filePath);
  ASSERT_GE(field.height, kVisibleHeight) << lowest->m_filePath << " is shorter than the screen";
  const float boost = largestBoost(level.m_BatchLinked, 1.f);
  const float brake = largestBoost(level.m_BatchLinked, -1.f);

  for (const auto& layer : layers) {
    SCOPED_TRACE("layer of speed " + std::to_string(layer.first));
    // Pictures side by side from x = 0, as one tile.
    std::vector<std::pair<float, float>> spans;
    float width = 0.f;
    for (const CTCopyBG* record : layer.second) {
      const PictureSize size = pngSize(record->m_filePath);
      ASSERT_GT(size.width, 0.f) << record->m_filePath << " is not in the pack";
      const float x = float(record->m_position.x), y = float(record->m_position.y);
      EXPECT_GE(y, 0.f) << record->m_filePath << " hangs below the field";
      EXPECT_LE(y + size.height, field.height) << record->m_filePath << " reaches above the field";
      if (record == lowest) {
        EXPECT_EQ(y, 0.f) << "the far picture must fill the field from its bottom";
        EXPECT_EQ(size.height, field.height);
      }
      spans.emplace_back(x, x + size.width);
      width = std::max(width + size.width, x + size.width) - 0.5f;
    }
    std::sort(spans.begin(), spans.end());
    float covered = 0.f;
    for (const auto& span : spans) {
      EXPECT_LE(span.first, covered) << "a gap in the tile at x = " << covered;
      covered = std::max(covered, span.second);
    }
    // The leading copy jumps behind the other once it has left by at most one
    // frame's scroll, so the other copy alone must span the screen then.
    // A layer scrolled backwards would open a gap on the left.
    EXPECT_GE(layer.first + brake, 0.f) << "a falling ramp turns the layer back";
    const float step = (layer.first + boost) * kFrame;
    EXPECT_GE(width, kVisibleWidth + step) << "the tile is narrower than the screen and a frame's scroll";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageScenery, ::testing::ValuesIn(packagedStages()),
                         [](const ::testing::TestParamInfo<StageName>& info) { return "copy" + info.param.name; });

}  // namespace
