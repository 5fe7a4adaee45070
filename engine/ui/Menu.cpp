/*
 * Routes touches to the menu's direct child items through a listener that lives from onEnter() to
 * onExit(). m_selected links the touch handlers: began sets it, moved switches it, ended and
 * cancelled clear it. itemAt() looks items up in the menu's own space, the one their rect() is
 * given in.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Menu* Menu::create() { return create({}); }

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
  return engine::createWith<Menu>([&](Menu& m) { return m.initWithItems(items); });
}

bool Menu::initWithItems(std::initializer_list<MenuItemImage*> items) {
  if (!Node::init()) return false;
  const Size& win = Director::instance()->getWinSize();
  // Puts the menu's origin, not its middle, on the position, so an item at (0, 0) sits at the
  // window's centre.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(win);
  setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
  setCascadeOpacityEnabled(true);
  int z = 0;
  for (MenuItemImage* item : items)
    if (item) addChild(item, z++);
  return true;
}

void Menu::onEnter() {
  Node::onEnter();
  m_listener = EventListenerTouchOneByOne::create();
  m_listener->setSwallowTouches(true);
  m_listener->onTouchBegan = [this](Touch* t, Event*) {
    // A touch is refused while another one holds an item.
    if (!m_enabled || m_selected || !isShown() || ScrollView::clipsOut(this, t->getLocation())) return false;
    m_selected = itemAt(t);
    if (!m_selected) return false;
    m_selected->selected();
    return true;
  };
  m_listener->onTouchMoved = [this](Touch* t, Event*) {
    // Sliding off leaves no item held; sliding onto another one picks that up instead.
    MenuItemImage* under = itemAt(t);
    if (under == m_selected) return;
    if (m_selected) m_selected->unselected();
    m_selected = under;
    if (m_selected) m_selected->selected();
  };
  m_listener->onTouchEnded = [this](Touch*, Event*) {
    // The item is kept alive and m_selected cleared first, because the callback may remove the
    // item or the whole menu; nothing here reads the menu afterwards.
    RefPtr<MenuItemImage> item(m_selected);
    m_selected = nullptr;
    if (!item) return;
    item->unselected();
    item->activate();
  };
  m_listener->onTouchCancelled = [this](Touch*, Event*) {
    if (m_selected) m_selected->unselected();
    m_selected = nullptr;
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
}

void Menu::onExit() {
  getEventDispatcher()->removeEventListener(m_listener.get());
  m_listener.reset();
  m_selected = nullptr;
  Node::onExit();
}

bool Menu::isShown() const {
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

MenuItemImage* Menu::itemAt(Touch* touch) const {
  Vec2 p = convertToNodeSpace(touch->getLocation());
  const auto& children = getChildren();
  // Last child first, so the later of two overlapping items wins.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemImage*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) return item;
  }
  return nullptr;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  // Starts at minus one padding since the loop adds one too many. Two items 40 high with padding
  // 10 give 90, so they are placed at 25 and -25.
  float height = -padding;
  for (Node* c : getChildren()) height += c->getContentSize().height * c->getScaleY() + padding;
  float y = height / 2.f;
  for (Node* c : getChildren()) {
    float h = c->getContentSize().height * c->getScaleY();
    c->setPosition(Vec2(0.f, y - h / 2.f));
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float width = -padding;
  for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
  // Widths 60 and 100 with padding 20 give 180, so the items are placed at -60 and 40.
  float x = -width / 2.f;
  for (Node* c : getChildren()) {
    float w = c->getContentSize().width * c->getScaleX();
    c->setPosition(Vec2(x + w / 2.f, 0.f));
    x += w + padding;
  }
}

}  // namespace engine::ui
