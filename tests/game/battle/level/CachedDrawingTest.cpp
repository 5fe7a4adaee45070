// Nodes keep their world quads between frames and rebuild them only when they
// or an ancestor change. A busy battle of the first level, the dragon sweeping
// its fire across the lanes, is drawn as the director draws it (cached) and
// then drawn again with every transform flagged as changed (everything
// rebuilt): both frames must hand the backend the same draws, vertex for
// vertex, in the same order.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/CFightScene.h"
#include "tests/support/battle/BattleFixture.h"

using engine::HeadlessRenderer;
using engine::KeyCode;

namespace {

using Draws = std::vector<HeadlessRenderer::Draw>;

// The first difference between two frames' draws, or an empty text.
std::string firstDifference(const Draws& cached, const Draws& rebuilt) {
  if (cached.size() != rebuilt.size())
    return "draw calls " + std::to_string(cached.size()) + " against " + std::to_string(rebuilt.size());
  for (size_t i = 0; i < cached.size(); ++i) {
    const HeadlessRenderer::Draw& a = cached[i];
    const HeadlessRenderer::Draw& b = rebuilt[i];
    const std::string at = "draw " + std::to_string(i) + ": ";
    if (a.kind != b.kind || a.texture != b.texture || a.program != b.program || !(a.blendFunc == b.blendFunc))
      return at + "state";
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return at + "counts";
    if (a.stencilDepth != b.stencilDepth || a.stencilMask != b.stencilMask || a.target != b.target)
      return at + "clipping or target";
    for (size_t v = 0; v < a.vertices.size() && v < b.vertices.size(); ++v) {
      const engine::V3F_C4B_T2F& p = a.vertices[v];
      const engine::V3F_C4B_T2F& q = b.vertices[v];
      if (p.x != q.x || p.y != q.y || p.z != q.z || !(p.color == q.color) || p.u != q.u || p.v != q.v)
        return at + "vertex " + std::to_string(v);
    }
  }
  return "";
}

class CachedDrawing : public BattleFixture {
 protected:
  CachedDrawing() : BattleFixture(Content::Pack) {}
};

TEST_F(CachedDrawing, ABusyBattleFrameDrawsTheSameQuadsInTheSameOrderAsOneRebuiltWhole) {
  engine::globalRandom().seed(11);
  prepareLevelPlay(0);
  world.run(CFightScene::scene());
  engine::Scene* scene = world.director()->getRunningScene();
  ASSERT_NE(scene, nullptr);
  HeadlessRenderer& renderer = world.renderer();

  uint32_t busiest = 0;
  int compared = 0;
  for (int frame = 1; frame <= 900; ++frame) {
    // Up and down across the lanes, so that the dragon, its bullets and the enemies all move.
    if (frame % 120 == 1) {
      world.keyUp(KeyCode::KEY_DOWN_ARROW);
      world.keyDown(KeyCode::KEY_UP_ARROW);
    } else if (frame % 120 == 61) {
      world.keyUp(KeyCode::KEY_UP_ARROW);
      world.keyDown(KeyCode::KEY_DOWN_ARROW);
    }
    world.step(1);
    if (frame % 15 != 0) continue;
    const Draws cached = renderer.getDraws();
    renderer.beginFrame();
    scene->visit(&renderer, engine::Mat4::identity(), engine::FLAGS_TRANSFORM_DIRTY);
    renderer.endFrame();
    const std::string difference = firstDifference(cached, renderer.getDraws());
    ASSERT_EQ(difference, "") << "frame " << frame;
    busiest = std::max(busiest, renderer.getFrameStats().vertices);
    ++compared;
  }
  EXPECT_EQ(compared, 60);
  // A frame with hundreds of quads on screen was among those compared.
  EXPECT_GT(busiest, 600u);
}

}  // namespace
