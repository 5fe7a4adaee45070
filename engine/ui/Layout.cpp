/*
 * Draws an optional colour fill and an optional picture behind a container's children, both made
 * on demand and resized with it.
 */
#include "engine/ui/Layout.h"

#include <climits>

#include "engine/base/Create.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine::ui {
namespace {
// Backgrounds sit below every child a caller adds.
constexpr int kBackgroundZ = INT_MIN / 2;
}  // namespace

Layout* Layout::create() {
  return engine::create<Layout>();
}

void Layout::setBackGroundColor(const Color3B& color) {
  if (!m_fill) {
    m_fill = LayerColor::create(Color4B(color, 255), getContentSize().width, getContentSize().height);
    // Naming Node reaches its own addChild() whatever a derived class overrides.
    Node::addChild(m_fill, kBackgroundZ, INVALID_TAG);
  }
  m_fill->setColor(color);
}

void Layout::setBackGroundImage(const std::string& file) {
  if (m_image) m_image->removeFromParent();
  m_image = Scale9Sprite::create(file);
  // The old picture is already removed, so a failed load leaves none.
  if (!m_image) return;
  m_image->setAnchorPoint(Vec2());
  m_image->setPreferredSize(getContentSize());
  Node::addChild(m_image, kBackgroundZ + 1, INVALID_TAG);
}

void Layout::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  // Either may be null until its setter has run.
  if (m_fill) m_fill->setContentSize(size);
  if (m_image) m_image->setPreferredSize(size);
}

}  // namespace engine::ui
