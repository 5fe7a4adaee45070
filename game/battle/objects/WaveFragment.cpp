/*
 * Animates and draws a jittered textured strip. update() advances the visible length, counted in
 * segments, and the texture offset; draw() rebuilds the geometry when it is dirty or regeneration
 * is on, applies the fade and submits the mesh. The buffers and texture come from onEnter(), so
 * the texture name has to be set before the node enters the scene.
 */
#include "game/battle/objects/WaveFragment.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/render/Texture2D.h"
#include "game/battle/objects/BattleRandom.h"

using Point3 = WaveFragment::Point3;

WaveFragment::WaveFragment() : m_lastTime(std::chrono::steady_clock::now()) {}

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

bool WaveFragment::initialize() { return m_lines.init(m_textureName, 512, 128); }

void WaveFragment::onEnter() {
  engine::Node::onEnter();
  initialize();
  scheduleUpdate();
}

float WaveFragment::_fullSteps() const {
  // Written as a negated comparison so that a NaN step length also gives 0. The upper bound leaves
  // room for the extra tip segment that updateMesh() adds.
  if (!(m_stepLength > 0.f)) return 0.f;
  return std::clamp(m_totalLength / m_stepLength, 0.f, float(kMaxSegments - 1));
}

void WaveFragment::update(float) {
  const float full = _fullSteps();
  // A speed of 0 shows the full length at once. Otherwise the defaults (length 200, step 2, speed
  // 0.5) reach 100 segments after 200 updates.
  m_shotSteps = m_shootSpeed != 0.f ? std::min(m_shotSteps + m_shootSpeed, full) : full;
  m_uvOffset += m_uvSpeed;
}

void WaveFragment::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
  if (m_shotSteps != 0.f && m_lines.isReady() && m_lines.texture()) {
    const auto now = std::chrono::steady_clock::now();
    // Real time since the last draw that got this far, or since construction, so the fade doesn't
    // depend on the update step.
    const float dt = std::chrono::duration<float>(now - m_lastTime).count();
    m_lastTime = now;
    if (m_regenerate || m_dirty) {
      m_lines.vertices()->clear();
      updateMesh();
    }
    float alpha = getDisplayedOpacity() / 255.f;
    // A negative remaining time means no fade, and the node's own opacity counts. Once started,
    // the fade replaces that opacity: 0.25 s left of 0.5 s gives alpha 0.5, and at 0 the strip
    // stays fully transparent.
    if (m_fadeRemaining >= 0.f) {
      m_fadeRemaining = std::max(0.f, m_fadeRemaining - dt);
      alpha = m_fadeDuration > 0.f ? m_fadeRemaining / m_fadeDuration : 0.f;
    }
    m_lines.submit(renderer, getGlobalZOrder(), transform, engine::Color4F(10 / 255.f, 10 / 255.f, 10 / 255.f, alpha),
                   getObjectId());
  }
  engine::Node::draw(renderer, transform, flags);
}

void WaveFragment::updateMesh() {
  const float h = m_width * 0.5f;
  const Point3 side = lineSideOf(m_direction);
  const Point3 s = side * h;
  const float texSteps = m_stepLength > 0.f ? float(m_lines.texture() ? m_lines.texture()->getPixelsHigh() : 0) / m_stepLength : 0.f;
  const unsigned period = unsigned(texSteps);
  const float shot = std::min(m_shotSteps, float(kMaxSegments - 1));
  // Whole segments, followed by one partial one: 3.4 gives three full segments with jittered ends
  // and a tip 0.4 of a step long.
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
    // Texture rows restart after a whole number of segments: a texture 64 pixels high with step 2
    // spans 32 segments, so segment 32 starts again at row 0. A texture shorter than one step
    // gives period 0, and each segment then starts at row 0.
    const unsigned k = period == 0 ? 0 : i % period;
    const float ta = texSteps > 0.f ? float(k) / texSteps : 0.f;
    const float tb = texSteps > 0.f ? (float(k) + f) / texSteps : 0.f;
    m_lines.addQuad(prev, cur, s, ta - m_uvOffset, tb - m_uvOffset, m_color);
    // Each call replaces the rectangle, so the one that remains spans the start and the tip,
    // widened by 0.6 of the half width.
    makeBounding(m_start, cur, s * 0.6f);
    acc += m_stepLength;
    m_end = cur;
    prev = cur;
  }

  m_lines.rebuild();
  m_dirty = false;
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
