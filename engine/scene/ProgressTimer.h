#pragma once
// Shows part of a sprite's picture by a percentage (0 to 100). Bar: a
// rectangle that grows from the midpoint (0..1 in the picture) along the axes
// whose change rate is 1 (an axis with rate 0 is shown whole). Radial: a
// sector swept clockwise from twelve o'clock around the midpoint.

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/RenderCommand.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Type { RADIAL, BAR };

  // Null without a sprite.
  static ProgressTimer* create(Sprite* sprite);

  void setType(Type type);
  Type getType() const { return m_type; }
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return m_midpoint; }
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return m_barChangeRate; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return m_percentage; }
  void setReverseDirection(bool reverse);
  bool isReverseDirection() const { return m_reverse; }
  Sprite* getSprite() const { return m_sprite.get(); }
  void setSprite(Sprite* sprite);

  // The shown part as triangles in node space (tests).
  const std::vector<V3F_C4B_T2F>& getVertices() const { return m_vertices; }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  friend class Creator;
  ProgressTimer() = default;

 private:
  void rebuild();
  // A vertex at a point of the picture given as fractions of its width and height.
  V3F_C4B_T2F vertexAt(float fx, float fy) const;
  void buildBar();
  void buildRadial();

  RefPtr<Sprite> m_sprite;
  Type m_type = Type::RADIAL;
  Vec2 m_midpoint{0.5f, 0.5f};
  Vec2 m_barChangeRate{1.f, 1.f};
  float m_percentage = 0.f;
  bool m_reverse = false;
  std::vector<V3F_C4B_T2F> m_vertices;
  std::vector<uint16_t> m_indices;
  TrianglesCommand m_command;
};

}  // namespace engine
