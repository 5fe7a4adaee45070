#pragma once
// A node holding menu items that touches activate: a touch that begins on an
// enabled, visible item (not clipped away by a scroll view) selects it (and is swallowed), moving keeps the item
// under the finger selected, and releasing on it activates it. The menu's own
// position is the origin of its items; it starts at the centre of the window.

#include <initializer_list>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItemImage.h"

namespace engine::ui {

class Menu : public Node {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItemImage*> items);
  static Menu* createWithItem(MenuItemImage* item) { return create({item}); }

  void addItem(MenuItemImage* item) { addChild(item); }
  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isEnabled() const { return m_enabled; }
  // Lines the items up around the menu's origin with the padding between them.
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontallyWithPadding(float padding);

  void onEnter() override;
  void onExit() override;

 private:
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  Menu() = default;
  bool initWithItems(std::initializer_list<MenuItemImage*> items);
  MenuItemImage* itemAt(Touch* touch) const;
  bool isShown() const;

  RefPtr<EventListenerTouchOneByOne> m_listener;
  MenuItemImage* m_selected = nullptr;
  bool m_enabled = true;
};

}  // namespace engine::ui
