/*
 * Collects quads into one vertex array and cuts it into runs, each of which becomes one draw
 * command. A frame goes through clear, addQuad in drawing order, then submit. Quads are never
 * reordered, so alternating textures give one run per change.
 */
#include "engine/skeleton/QuadBatch.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Quads per command: the renderer's indices are 16 bits.
constexpr uint32_t kMaxQuadsPerRun = 16000;
}  // namespace

void QuadBatch::clear() {
  m_vertices.clear();
  m_runs.clear();
}

void QuadBatch::addQuad(Texture2D* texture, const BlendFunc& blend, const float corners[8], const float uvs[8],
                        const Color4B& color) {
  auto quad = static_cast<uint32_t>(m_vertices.size() / 4);
  if (m_runs.empty() || m_runs.back().texture != texture || m_runs.back().blend != blend ||
      m_runs.back().quads >= kMaxQuadsPerRun)
    m_runs.push_back({texture, blend, quad, 0});
  ++m_runs.back().quads;
  for (int i = 0; i < 4; ++i) {
    V3F_C4B_T2F v;
    v.x = corners[2 * i];
    v.y = corners[2 * i + 1];
    v.color = color;
    v.u = uvs[2 * i];
    v.v = uvs[2 * i + 1];
    m_vertices.push_back(v);
  }
}

void QuadBatch::submit(Renderer* renderer, float globalZ, const Mat4& modelView) {
  // Indices of the largest run, relative to the run's first vertex: bl, tl, tr, br.
  uint32_t most = 0;
  for (const Run& r : m_runs) most = std::max(most, r.quads);
  // The pattern grows to the largest run and is kept for later frames. Quad 1 adds 4, 5, 6, 4, 6,
  // 7. At 16000 quads the highest index is 63999, which still fits 16 bits.
  while (m_indices.size() / 6 < most) {
    auto base = static_cast<uint16_t>(m_indices.size() / 6 * 4);
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) m_indices.push_back(static_cast<uint16_t>(base + i));
  }
  // Resized before the loop because the renderer is given addresses of the elements, which a later
  // growth would move.
  if (m_commands.size() < m_runs.size()) m_commands.resize(m_runs.size());
  for (size_t i = 0; i < m_runs.size(); ++i) {
    const Run& r = m_runs[i];
    m_commands[i].init(globalZ, r.texture, nullptr, r.blend, &m_vertices[r.firstQuad * 4], r.quads * 4,
                       m_indices.data(), r.quads * 6, modelView);
    renderer->addCommand(&m_commands[i]);
  }
}

// Half-transparent full red (1, 0, 0, 0.5) gives the bytes 128, 0, 0, 128.
Color4B premultipliedBytes(float r, float g, float b, float a) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  a = std::clamp(a, 0.f, 1.f);
  return {byte(r * a), byte(g * a), byte(b * a), byte(a)};
}

}  // namespace engine
