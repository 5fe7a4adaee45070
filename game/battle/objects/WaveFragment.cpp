#include "game/battle/objects/WaveFragment.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/render/Mesh.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "game/battle/objects/BattleRandom.h"

namespace {

using Point3 = WaveFragment::Point3;

Point3 operator+(const Point3& a, const Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3 operator-(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 operator*(const Point3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }

// The right-hand perpendicular of d in the plane: normalise(d x (0, 0, 1)).
Point3 sideOf(const Point3& d) {
  const Point3 c{d.y, -d.x, 0.f};
  const float l = std::sqrt(c.x * c.x + c.y * c.y);
  return l > 0.f ? c * (1.f / l) : Point3();
}

}  // namespace

WaveFragment::WaveFragment() : m_blend(engine::BlendFunc::additive()), m_lastTime(std::chrono::steady_clock::now()) {}

WaveFragment::~WaveFragment() = default;

WaveFragment* WaveFragment::create() { return engine::create<WaveFragment>(); }

void WaveFragment::setStartPoint(const Point3& point) {
  m_start = point;
  m_dirty = true;
}

void WaveFragment::setAngle(float degrees) {
  m_angle = degrees;
  const double a = double(degrees) * M_PI / 180.0;
  m_direction = Point3{float(std::cos(a)), float(std::sin(a)), 0.f};
}

bool WaveFragment::initialize() {
  if (m_vertices) return true;
  m_vertices = std::make_unique<VertexVector>(true, 512, 128);
  if (!m_vertices->init()) return false;
  m_texture = m_textureName.empty() ? nullptr : engine::TextureCache::instance().addImage(m_textureName);
  m_blend = engine::BlendFunc::additive();
  // A missing or failing shader pair is logged and the standard program drawn.
  m_programState = engine::ProgramState::create(
      engine::Program::createFromFiles("LightLineRender.vsh", "LightLineRender.fsh"));
  if (m_texture) m_programState->setUniformTexture("u_texture", m_texture.get());
  return true;
}

void WaveFragment::onEnter() {
  engine::Node::onEnter();
  initialize();
  scheduleUpdate();
}

float WaveFragment::_fullSteps() const {
  if (!(m_stepLength > 0.f)) return 0.f;
  return std::clamp(m_totalLength / m_stepLength, 0.f, float(kMaxSegments - 1));
}

void WaveFragment::update(float) {
  const float full = _fullSteps();
  m_shotSteps = m_shootSpeed != 0.f ? std::min(m_shotSteps + m_shootSpeed, full) : full;
  m_uvOffset += m_uvSpeed;
}

void WaveFragment::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
  if (m_shotSteps != 0.f && m_vertices && m_texture) {
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::chrono::duration<float>(now - m_lastTime).count();
    m_lastTime = now;
    if (m_regenerate || m_dirty) {
      m_vertices->clear();
      updateMesh();
    }
    engine::TexParams params;
    params.minFilter = params.magFilter = engine::tex::LINEAR;
    params.wrapS = params.wrapT = engine::tex::REPEAT;
    m_texture->setTexParameters(params);
    float alpha = getDisplayedOpacity() / 255.f;
    if (m_fadeRemaining >= 0.f) {
      m_fadeRemaining = std::max(0.f, m_fadeRemaining - dt);
      alpha = m_fadeDuration > 0.f ? m_fadeRemaining / m_fadeDuration : 0.f;
    }
    if (m_mesh) {
      m_command.init(getGlobalZOrder(), m_programState.get(), m_mesh.get(), m_blend, transform);
      m_command.materialKey = getObjectId() + 100000u + m_texture->getName();
      m_command.cullFace = false;
      m_command.depthTest = false;
      m_command.displayColor = engine::Color4F(10 / 255.f, 10 / 255.f, 10 / 255.f, alpha);
      renderer->addCommand(&m_command);
    }
  }
  engine::Node::draw(renderer, transform, flags);
}

void WaveFragment::updateMesh() {
  const float h = m_width * 0.5f;
  const Point3 side = sideOf(m_direction);
  const Point3 s = side * h;
  const float texSteps = m_stepLength > 0.f ? float(m_texture ? m_texture->getPixelsHigh() : 0) / m_stepLength : 0.f;
  const unsigned period = unsigned(texSteps);
  const float shot = std::min(m_shotSteps, float(kMaxSegments - 1));
  const unsigned n = unsigned(shot);
  Point3 prev = m_start;
  float acc = 0.f;
  for (unsigned i = 0; i <= n; ++i) {
    const float r1 = RandomFloat(), r2 = RandomFloat();
    RandomFloat();  // a third draw, unused, keeps the joints' sequence
    const Point3 jitter{m_amplitude * r1, m_amplitude * r2, 0.f};
    Point3 cur;
    float f = 1.f;
    if (i < n) {
      cur = m_start + m_direction * (acc + m_stepLength) + jitter;
    } else {
      // The tip lies exactly on the axis.
      cur = m_start + m_direction * (shot * m_stepLength);
      f = shot - float(n);
    }
    const unsigned k = period == 0 ? 0 : i % period;
    const float ta = texSteps > 0.f ? float(k) / texSteps : 0.f;
    const float tb = texSteps > 0.f ? (float(k) + f) / texSteps : 0.f;
    addOneStep(prev, cur, s, ta, tb);
    makeBounding(m_start, cur, s * 0.6f);
    acc += m_stepLength;
    m_end = cur;
    prev = cur;
  }

  const size_t count = m_vertices->vertexCount();
  const LineVertex* v = m_vertices->vertices();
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
    size_t offset = 0;
    for (const engine::Mesh::VertexAttribute& a : m_mesh->getVertexAttributes()) {
      m_programState->setVertexAttribute(a.name, a.components, engine::kTypeFloat, false,
                                         m_mesh->getVertexSizeInBytes(), offset);
      offset += size_t(a.sizeInBytes);
    }
  }
  m_dirty = false;
}

void WaveFragment::addOneStep(const Point3& a, const Point3& b, const Point3& s, float ta, float tb) {
  const Point3 corners[4] = {a + s, b + s, b - s, a - s};
  const float u[4] = {1.f, 1.f, 0.f, 0.f};
  const float t[4] = {ta, tb, tb, ta};
  LineVertex quad[4];
  for (int i = 0; i < 4; ++i) {
    quad[i].x = corners[i].x;
    quad[i].y = corners[i].y;
    quad[i].z = corners[i].z;
    quad[i].r = m_color[0];
    quad[i].g = m_color[1];
    quad[i].b = m_color[2];
    quad[i].a = m_color[3];
    quad[i].u = u[i];
    quad[i].v = t[i] - m_uvOffset;
  }
  static const uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
  m_vertices->add(quad, 4, kIndices, 6);
}

void WaveFragment::makeBounding(const Point3& a, const Point3& b, const Point3& s) {
  const Point3 points[4] = {a + s, a - s, b + s, b - s};
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const Point3& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  m_rect = engine::Rect(minX, minY, maxX - minX, maxY - minY);
}
