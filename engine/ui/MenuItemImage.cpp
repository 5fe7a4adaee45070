/*
 * Holds up to three sprites as children and shows one at a time. refresh() picks it from m_enabled
 * and m_isSelected, so each method that sets one of those flags ends with it. The callback runs
 * only through activate(), which does nothing for a disabled item.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
  return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
  return engine::createWith<MenuItemImage>([&](MenuItemImage& item) {
    if (!item.initWithFiles(normal, selected, disabled)) return false;
    item.m_callback = std::move(callback);
    return true;
  });
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled) {
  if (!Node::init()) return false;
  m_normal = Sprite::create(normal);
  if (!m_normal) return false;
  // An empty path gives no sprite; the code below treats null as a picture to do without.
  m_selected = selected.empty() ? nullptr : Sprite::create(selected);
  m_disabled = disabled.empty() ? nullptr : Sprite::create(disabled);
  for (Sprite* s : {m_normal, m_selected, m_disabled}) {
    if (!s) continue;
    s->setAnchorPoint(Vec2());
    addChild(s);
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(m_normal->getContentSize());
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  refresh();
  return true;
}

void MenuItemImage::refresh() {
  // A held item without a selected picture keeps showing the normal one. Disabling leaves
  // m_isSelected alone, so enabling again while held brings the selected picture back.
  bool showSelected = m_enabled && m_isSelected && m_selected;
  bool showDisabled = !m_enabled && m_disabled;
  m_normal->setVisible(!showSelected && !showDisabled);
  if (m_selected) m_selected->setVisible(showSelected);
  if (m_disabled) m_disabled->setVisible(showDisabled);
}

void MenuItemImage::setEnabled(bool enabled) {
  m_enabled = enabled;
  refresh();
}

void MenuItemImage::selected() {
  m_isSelected = true;
  refresh();
}

void MenuItemImage::unselected() {
  m_isSelected = false;
  refresh();
}

void MenuItemImage::activate() {
  if (!m_enabled || !m_callback) return;
  // Keeps the item alive if the callback removes it from its menu.
  RefPtr<MenuItemImage> keep(this);
  m_callback(this);
}

Rect MenuItemImage::rect() const {
  const Size& s = getContentSize();
  const Vec2& p = getPosition();
  // At (100, 50) with size 40x20 and a centred anchor the box runs from (80, 40) to (120, 60).
  return Rect(p.x - s.width * getAnchorPoint().x, p.y - s.height * getAnchorPoint().y, s.width, s.height);
}

}  // namespace engine::ui
