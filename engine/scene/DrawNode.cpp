/*
 * Builds up triangles from shape calls and submits them all as one command each frame until clear
 * is called. Every shape ends in addVertex and addTriangle, and the ones that add vertices
 * themselves ask hasRoom first, because the whole node must fit in one batch with 16-bit indices.
 * A shape that does not fit is logged and skipped.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Angles.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr int kCircleSegments = 24;
}  // namespace

DrawNode* DrawNode::create() {
  return engine::create<DrawNode>();
}

bool DrawNode::hasRoom(size_t vertices) const {
  if (m_vertices.size() + vertices <= Renderer::kMaxBatchVertices) return true;
  log("RENDER", "draw node is full (%zu vertices); shape left out", m_vertices.size());
  return false;
}

// Colours are stored premultiplied to suit the default blend function. For example (1, 0.5, 0,
// 0.5) becomes bytes 128, 64, 0, 128. The returned index is what addTriangle expects.
uint16_t DrawNode::addVertex(const Vec2& p, const Color4F& c) {
  float a = std::clamp(c.a, 0.f, 1.f);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  m_vertices.push_back({p.x, p.y, 0.f, Color4B(byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)), 0.f, 0.f});
  return static_cast<uint16_t>(m_vertices.size() - 1);
}

void DrawNode::addTriangle(uint16_t a, uint16_t b, uint16_t c) {
  m_indices.push_back(a);
  m_indices.push_back(b);
  m_indices.push_back(c);
}

// One centre vertex plus 24 on the rim, joined by 24 triangles. The modulo closes the circle: for
// i = 23 the triangle is c, c + 24, c + 1.
void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
  if (radius <= 0.f || !hasRoom(kCircleSegments + 1)) return;
  uint16_t c = addVertex(center, color);
  for (int i = 0; i < kCircleSegments; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / kCircleSegments;
    addVertex(center + Vec2(std::cos(a), std::sin(a)) * radius, color);
  }
  for (int i = 0; i < kCircleSegments; ++i)
    addTriangle(c, static_cast<uint16_t>(c + 1 + i), static_cast<uint16_t>(c + 1 + (i + 1) % kCircleSegments));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  if (radius <= 0.f || !hasRoom(4)) return;
  Vec2 d = (to - from).getNormalized();
  // The direction turned by 90 degrees and scaled to the radius. From (0, 0) to (10, 0) with
  // radius 2, n is (0, 2) and the band spans y -2 to 2.
  Vec2 n(-d.y * radius, d.x * radius);
  uint16_t a = addVertex(from + n, color), b = addVertex(from - n, color);
  uint16_t c = addVertex(to + n, color), e = addVertex(to - n, color);
  addTriangle(a, b, c);
  addTriangle(c, b, e);
  drawDot(from, radius, color);
  drawDot(to, radius, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  if (!vertices || count < 3 || !hasRoom(static_cast<size_t>(count))) return;
  if (fillColor.a > 0.f) {
    uint16_t first = addVertex(vertices[0], fillColor);
    for (int i = 1; i < count; ++i) addVertex(vertices[i], fillColor);
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from first.
    for (int i = 1; i + 1 < count; ++i)
      addTriangle(first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1));
  }
  // The border width is passed as a radius, so a width of 2 draws a band 4 wide, centred on the
  // edge. Each side costs 54 vertices: 4 for the band and 25 for each round end.
  if (borderWidth > 0.f && borderColor.a > 0.f)
    for (int i = 0; i < count; ++i) drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth, borderColor);
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
  drawPolygon(vertices, count, color, 0.f, Color4F());
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  Vec2 v[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawSolidPoly(v, 4, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  Vec2 v[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  for (int i = 0; i < 4; ++i) {
    Vec2 a = v[i], b = v[(i + 1) % 4];
    Vec2 d = (b - a).getNormalized();
    Vec2 n(-d.y * 0.5f, d.x * 0.5f);
    // Corners go round the outline, as the fan needs. Each side reaches 0.5 to either side of its
    // edge.
    Vec2 quad[4] = {a + n, a - n, b - n, b + n};
    drawSolidPoly(quad, 4, color);
  }
}

void DrawNode::clear() {
  // Both lists go together, since the indices are positions in m_vertices.
  m_vertices.clear();
  m_indices.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  if (m_indices.empty()) return;
  // The pointers are passed anew each frame because adding shapes can reallocate the vectors.
  m_command.init(getGlobalZOrder(), nullptr, nullptr, m_blendFunc, m_vertices.data(),
                 static_cast<uint32_t>(m_vertices.size()), m_indices.data(), static_cast<uint32_t>(m_indices.size()),
                 transform);
  renderer->addCommand(&m_command);
}

}  // namespace engine
