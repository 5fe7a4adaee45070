/*
 * Cuts a sprite's quad down to the part a percentage uncovers and draws it as triangles. Each
 * setter that changes the shape ends in rebuild, which refills m_vertices and m_indices through
 * buildBar or buildRadial, both working in fractions of the picture that vertexAt turns into
 * vertices. The sprite's quad is read at rebuild, while its texture, colour and blend function are
 * read at each draw.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// Clockwise angle from straight up of the direction d, in [0, 2 pi).
float clockwiseFromUp(const Vec2& d) {
  // The arguments are x then y, the reverse of the usual order, which measures from the y axis
  // towards the x axis: straight right, (1, 0), gives a quarter turn.
  float a = std::atan2(d.x, d.y);
  return a < 0.f ? a + kTwoPi : a;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  if (!sprite) return nullptr;
  return engine::createWith<ProgressTimer>([&](ProgressTimer& p) {
    if (!p.init()) return false;
    p.setAnchorPoint(Vec2(0.5f, 0.5f));
    p.setSprite(sprite);
    return true;
  });
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (!sprite) return;
  m_sprite = sprite;
  setContentSize(sprite->getContentSize());
  rebuild();
}

void ProgressTimer::setType(Type type) {
  m_type = type;
  rebuild();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  m_midpoint = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
  rebuild();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  m_barChangeRate = Vec2(std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f));
  rebuild();
}

void ProgressTimer::setPercentage(float percentage) {
  percentage = std::clamp(percentage, 0.f, 100.f);
  if (percentage == m_percentage) return;
  m_percentage = percentage;
  rebuild();
}

void ProgressTimer::setReverseDirection(bool reverse) {
  m_reverse = reverse;
  rebuild();
}

// Blends the four corners by their distance, so positions and texture coordinates stay matched
// even for flipped or rotated frames. At fx 0.25 and fy 0 the result is three quarters bl and one
// quarter br. The colour is left for draw to fill in.
V3F_C4B_T2F ProgressTimer::vertexAt(float fx, float fy) const {
  const V3F_C4B_T2F_Quad& q = m_sprite->getQuad();
  auto mix = [&](float bl, float br, float tl, float tr) {
    return bl * (1 - fx) * (1 - fy) + br * fx * (1 - fy) + tl * (1 - fx) * fy + tr * fx * fy;
  };
  V3F_C4B_T2F v;
  v.x = mix(q.bl.x, q.br.x, q.tl.x, q.tr.x);
  v.y = mix(q.bl.y, q.br.y, q.tl.y, q.tr.y);
  v.u = mix(q.bl.u, q.br.u, q.tl.u, q.tr.u);
  v.v = mix(q.bl.v, q.br.v, q.tl.v, q.tr.v);
  return v;
}

void ProgressTimer::rebuild() {
  m_vertices.clear();
  m_indices.clear();
  if (!m_sprite || m_percentage <= 0.f) return;
  if (m_type == Type::BAR)
    buildBar();
  else
    buildRadial();
}

void ProgressTimer::buildBar() {
  float alpha = m_percentage / 100.f;
  // The shown extent along each axis: the whole picture where the rate is 0.
  Vec2 half(((1.f - m_barChangeRate.x) + alpha * m_barChangeRate.x) * 0.5f,
            ((1.f - m_barChangeRate.y) + alpha * m_barChangeRate.y) * 0.5f);
  // Centres the extent on the midpoint, then slides it back inside the picture without changing
  // its size. With rate (1, 0), midpoint (0, 0.5) and 40 percent, x runs from -0.2 to 0.2 and is
  // moved to 0 to 0.4.
  Vec2 lo = m_midpoint - half, hi = m_midpoint + half;
  if (lo.x < 0.f) hi.x -= lo.x, lo.x = 0.f;
  if (hi.x > 1.f) lo.x -= hi.x - 1.f, hi.x = 1.f;
  if (lo.y < 0.f) hi.y -= lo.y, lo.y = 0.f;
  if (hi.y > 1.f) lo.y -= hi.y - 1.f, hi.y = 1.f;
  m_vertices = {vertexAt(lo.x, lo.y), vertexAt(hi.x, lo.y), vertexAt(lo.x, hi.y), vertexAt(hi.x, hi.y)};
  m_indices.assign(std::begin(kQuadIndices), std::end(kQuadIndices));
}

void ProgressTimer::buildRadial() {
  const Vec2 m = m_midpoint;
  float sweep = kTwoPi * m_percentage / 100.f;
  // Where a ray from the midpoint at a clockwise angle leaves the unit square.
  auto hit = [&](float angle) {
    Vec2 d(std::sin(angle), std::cos(angle));
    // The nearest edge in the direction of travel wins. The large start value is always replaced,
    // because a unit vector has at least one component beyond the tolerance.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.f - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    return m + d * t;
  };
  struct Corner {
    float angle;
    Vec2 p;
  };
  std::vector<Corner> corners;
  for (Vec2 c : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    Vec2 d = c - m;
    // A corner that coincides with the midpoint has no direction, so it gets no angle.
    if (d.lengthSquared() < 1e-12f) continue;
    float a = clockwiseFromUp(d);
    // In reverse, angles are mirrored so that they still grow along the sweep and the same test
    // and sort serve both directions.
    if (m_reverse) a = a == 0.f ? 0.f : kTwoPi - a;
    if (a > 0.f && a < sweep) corners.push_back({a, c});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
  auto direction = [&](float a) { return m_reverse ? kTwoPi - a : a; };
  std::vector<Vec2> rim{hit(0.f)};
  for (const Corner& c : corners) rim.push_back(c.p);
  rim.push_back(hit(direction(sweep)));
  m_vertices.push_back(vertexAt(m.x, m.y));
  for (const Vec2& p : rim) m_vertices.push_back(vertexAt(p.x, p.y));
  // A fan around vertex 0, the midpoint. At 50 percent from the centre the rim is top middle, two
  // right corners and bottom middle, which makes three triangles.
  for (size_t i = 1; i + 1 < m_vertices.size(); ++i) {
    m_indices.push_back(0);
    m_indices.push_back(static_cast<uint16_t>(i));
    m_indices.push_back(static_cast<uint16_t>(i + 1));
  }
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  // Indices exist only when rebuild had a sprite, so this test also guards the m_sprite accesses
  // that follow.
  if (m_indices.empty() || !m_sprite->getTexture()) return;
  const Color3B& c = m_sprite->getColor();
  uint8_t a = static_cast<uint8_t>(getDisplayedOpacity() * m_sprite->getOpacity() / 255);
  Color4B color(static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                static_cast<uint8_t>(c.b * a / 255), a);
  for (V3F_C4B_T2F& v : m_vertices) v.color = color;
  m_command.init(getGlobalZOrder(), m_sprite->getTexture(), m_sprite->getProgram(), m_sprite->getBlendFunc(),
                 m_vertices.data(), static_cast<uint32_t>(m_vertices.size()), m_indices.data(),
                 static_cast<uint32_t>(m_indices.size()), transform);
  renderer->addCommand(&m_command);
}

}  // namespace engine
