/*
 * Wraps one sprite in a widget and keeps the widget's size equal to the loaded picture's, with the
 * sprite placed at its middle.
 */
#include "engine/ui/ImageView.h"

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

ImageView* ImageView::create() { return create(std::string()); }

ImageView* ImageView::create(const std::string& file) {
  return engine::createWith<ImageView>([&](ImageView& v) { return v.initWithFile(file); });
}

bool ImageView::initWithFile(const std::string& file) {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // Made even without a file, since loadTexture() needs the sprite.
  m_sprite = Sprite::create();
  addChild(m_sprite, -1);
  if (!file.empty()) loadTexture(file);
  return true;
}

void ImageView::loadTexture(const std::string& file) {
  m_sprite->setTexture(file);
  // Without a texture the widget keeps its former size and sprite position.
  if (!m_sprite->getTexture()) return;
  setContentSize(m_sprite->getContentSize());
  m_sprite->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
}

}  // namespace engine::ui
