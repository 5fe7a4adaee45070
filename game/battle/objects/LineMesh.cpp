/*
 * Collects beam quads on the CPU, converts them to an engine mesh and queues its draw. After a
 * successful init the owner clears the vertex vector, appends quads with addQuad, calls rebuild
 * and then submit. addQuad and rebuild use the vertex vector unchecked, so init must come first.
 * submit draws the mesh as last rebuilt, and nothing before the first rebuild or without a
 * texture.
 */
#include "game/battle/objects/LineMesh.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

LinePoint lineSideOf(const LinePoint& d) {
  // For d = (1, 0, 0) this gives (0, -1, 0). The z part of d is ignored, so a line straight along
  // z gets a zero side and its quads have no width.
  const LinePoint c{d.y, -d.x, 0.f};
  const float l = std::sqrt(c.x * c.x + c.y * c.y);
  return l > 0.f ? c * (1.f / l) : LinePoint();
}

LineMesh::LineMesh() : m_blend(engine::BlendFunc::additive()) {}

LineMesh::~LineMesh() = default;

bool LineMesh::init(const std::string& textureName, size_t quads, size_t growStep) {
  // A repeated call keeps the first buffers and texture, whatever its arguments.
  if (m_vertices) return true;
  auto vertices = std::make_unique<VertexVector>(true, quads, growStep);
  if (!vertices->init()) return false;
  // Stored after its own init succeeds, so isReady stays false on failure.
  m_vertices = std::move(vertices);
  m_texture = textureName.empty() ? nullptr : engine::TextureCache::instance().addImage(textureName);
  // A missing or failing shader pair is logged and the standard program drawn.
  m_programState =
      engine::ProgramState::create(engine::Program::createFromFiles("LightLineRender.vsh", "LightLineRender.fsh"));
  if (m_texture) m_programState->setUniformTexture("u_texture", m_texture.get());
  return true;
}

bool LineMesh::addQuad(const LinePoint& a, const LinePoint& b, const LinePoint& s, float ta, float tb,
                       const float color[4]) {
  // 65535 / 4 = 16383 quads use 65532 vertices, so the highest index, 65531, still fits in 16
  // bits.
  if (m_vertices->vertexCount() / 4 >= kMaxQuads) return false;
  const LinePoint corners[4] = {a + s, b + s, b - s, a - s};
  // Corners run a+s, b+s, b-s, a-s: u is 1 on the +s edge and 0 on the other, while v goes from ta
  // at a to tb at b.
  const float across[4] = {1.f, 1.f, 0.f, 0.f};
  const float along[4] = {ta, tb, tb, ta};
  LineVertex quad[4];
  for (int i = 0; i < 4; ++i) {
    quad[i].x = corners[i].x;
    quad[i].y = corners[i].y;
    quad[i].z = corners[i].z;
    quad[i].r = color[0];
    quad[i].g = color[1];
    quad[i].b = color[2];
    quad[i].a = color[3];
    quad[i].u = across[i];
    quad[i].v = along[i];
  }
  // Two triangles sharing the diagonal from a+s to b-s.
  static const uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
  return m_vertices->add(quad, 4, kIndices, 6);
}

void LineMesh::rebuild() {
  const size_t count = m_vertices->vertexCount();
  const LineVertex* v = m_vertices->vertices();
  // The mesh takes separate arrays, so the interleaved vertices are split here. Their colours are
  // not passed on; the draw's colour comes from submit.
  m_positions.resize(count * 3);
  m_texCoords.resize(count * 2);
  for (size_t i = 0; i < count; ++i) {
    m_positions[i * 3] = v[i].x;
    m_positions[i * 3 + 1] = v[i].y;
    m_positions[i * 3 + 2] = v[i].z;
    m_texCoords[i * 2] = v[i].u;
    m_texCoords[i * 2 + 1] = v[i].v;
  }
  m_indices.assign(m_vertices->indices(), m_vertices->indices() + m_vertices->indexCount());
  static const std::vector<float> kNoNormals;
  if (!m_mesh) {
    m_mesh = engine::Mesh::create(m_positions, kNoNormals, m_texCoords, m_indices);
  } else {
    m_mesh->set(m_positions, kNoNormals, m_texCoords, m_indices);
  }
  if (m_mesh && m_programState) {
    // Attributes lie one after another in each vertex, so each offset is the sum of the sizes
    // before it: after a 12-byte position the next starts at 12.
    size_t offset = 0;
    for (const engine::Mesh::VertexAttribute& a : m_mesh->getVertexAttributes()) {
      m_programState->setVertexAttribute(a.name, a.components, engine::kTypeFloat, false,
                                         m_mesh->getVertexSizeInBytes(), offset);
      offset += size_t(a.sizeInBytes);
    }
  }
}

void LineMesh::submit(engine::Renderer* renderer, float globalZ, const engine::Mat4& transform,
                      const engine::Color4F& color, uint32_t nodeKey) {
  if (!m_mesh || !m_texture) return;
  engine::TexParams params;
  params.minFilter = params.magFilter = engine::tex::LINEAR;
  // The coordinate along the beam leaves 0 to 1 through repeats and scrolling; clamping would
  // smear the texture's edge over the rest.
  params.wrapS = params.wrapT = engine::tex::REPEAT;
  m_texture->setTexParameters(params);
  // The queue is given a pointer to this member, so this object must outlive the frame's
  // rendering, and a second submit in the same frame would overwrite the first.
  m_command.init(globalZ, m_programState.get(), m_mesh.get(), m_blend, transform);
  m_command.materialKey = nodeKey + 100000u + m_texture->getName();
  // Keeps the beam visible when a mirrored node transform reverses the triangles' winding.
  m_command.cullFace = false;
  m_command.depthTest = false;
  m_command.displayColor = color;
  renderer->addCommand(&m_command);
}
