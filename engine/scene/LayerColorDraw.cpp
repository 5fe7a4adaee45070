// Drawing of a colour layer: a filled rectangle of its content size in its
// fill colour, premultiplied like every texture.

#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"

namespace engine {

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  Color4B fill = getFillColor();
  if (fill.a == 0) return;
  Color4B c(static_cast<uint8_t>(fill.r * fill.a / 255), static_cast<uint8_t>(fill.g * fill.a / 255),
            static_cast<uint8_t>(fill.b * fill.a / 255), fill.a);
  const Size& s = getContentSize();
  m_quad.bl = {0.f, 0.f, 0.f, c, 0.f, 1.f};
  m_quad.br = {s.width, 0.f, 0.f, c, 1.f, 1.f};
  m_quad.tl = {0.f, s.height, 0.f, c, 0.f, 0.f};
  m_quad.tr = {s.width, s.height, 0.f, c, 1.f, 0.f};
  m_command.init(getGlobalZOrder(), nullptr, nullptr, BlendFunc::alphaPremultiplied(), &m_quad.bl, 4, kQuadIndices,
                 6, transform);
  renderer->addCommand(&m_command);
}

}  // namespace engine
