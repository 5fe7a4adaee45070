/*
 * Stacks five sprites in one widget and shows those that fit its state. refresh() derives all five
 * visibilities from the enabled, highlighted and selected flags, so every touch handler reaches it
 * after the base class has handled the touch. A touch that ends on the box goes through
 * setSelected() and then to the callback; setSelected() alone reports nothing.
 */
#include "engine/ui/CheckBox.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundPressed,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
  const std::string files[5] = {background, backgroundPressed, cross, backgroundDisabled, crossDisabled};
  return engine::createWith<CheckBox>([&](CheckBox& box) { return box.initWithFiles(files); });
}

bool CheckBox::initWithFiles(const std::string* files) {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
  Sprite** pictures[5] = {&m_background, &m_pressed, &m_cross, &m_backgroundDisabled, &m_crossDisabled};
  Size size;
  // A sprite is made even for an empty path, because refresh() uses all five without null checks.
  // The size grows per axis: 40x30 and 20x50 give 40x50.
  for (int i = 0; i < 5; ++i) {
    Sprite* s = Sprite::create();
    if (!files[i].empty()) s->setTexture(files[i]);
    size = Size(std::max(size.width, s->getContentSize().width), std::max(size.height, s->getContentSize().height));
    addChild(s);
    *pictures[i] = s;
  }
  setContentSize(size);
  for (Sprite** p : pictures) (*p)->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  setTouchEnabled(true);
  refresh();
  return true;
}

void CheckBox::setSelected(bool selected) {
  m_selected = selected;
  refresh();
}

void CheckBox::refresh() {
  bool on = isEnabled();
  m_background->setVisible(on && !isHighlighted());
  m_pressed->setVisible(on && isHighlighted());
  m_cross->setVisible(on && m_selected);
  m_backgroundDisabled->setVisible(!on);
  m_crossDisabled->setVisible(!on && m_selected);
}

bool CheckBox::onTouchBegan(Touch* touch, Event* event) {
  bool taken = Widget::onTouchBegan(touch, event);
  refresh();
  return taken;
}

void CheckBox::onTouchMoved(Touch* touch, Event* event) {
  Widget::onTouchMoved(touch, event);
  refresh();
}

void CheckBox::onTouchEnded(Touch* touch, Event* event) {
  // Asked before the base handler runs, since that may change the touch state.
  bool inside = !hasLostTouch() && hitTest(touch->getLocation());
  Widget::onTouchEnded(touch, event);
  if (!inside) {
    refresh();
    return;
  }
  setSelected(!m_selected);
  if (m_callback) {
    // The callback may drop the last other reference to the box; this one holds it until the call
    // returns.
    RefPtr<CheckBox> keep(this);
    m_callback(this, m_selected ? EventType::SELECTED : EventType::UNSELECTED);
  }
}

void CheckBox::onTouchCancelled(Touch* touch, Event* event) {
  Widget::onTouchCancelled(touch, event);
  refresh();
}

}  // namespace engine::ui
