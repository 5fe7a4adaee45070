#pragma once
// Shapes kept as triangles in the node's space and drawn untextured in one
// command: dots, segments, polygons (convex, filled as a fan, with an optional
// border) and rectangles. Colours are 0..1 floats with alpha.

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  static DrawNode* create();

  void drawDot(const Vec2& center, float radius, const Color4F& color);
  // A band of width 2 x radius with round ends.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // The outline, one point wide.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void clear();

  void setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const { return m_blendFunc; }
  size_t getVertexCount() const { return m_vertices.size(); }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  friend class Creator;
  DrawNode() = default;

 private:
  uint16_t addVertex(const Vec2& p, const Color4F& color);
  void addTriangle(uint16_t a, uint16_t b, uint16_t c);
  bool hasRoom(size_t vertices) const;

  std::vector<V3F_C4B_T2F> m_vertices;
  std::vector<uint16_t> m_indices;
  BlendFunc m_blendFunc = BlendFunc::alphaPremultiplied();
  TrianglesCommand m_command;
};

}  // namespace engine
