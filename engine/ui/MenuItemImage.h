#pragma once
// A menu item showing a picture: the normal one, the selected one while a
// touch holds it, and the disabled one when disabled (the normal one when
// there is none). Activation calls its callback with the item.

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class MenuItemImage : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;

  // Autoreleased; null when the normal picture is missing.
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
  static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Callback callback);

  // The pictures, children of the item at its lower-left corner; callers may decorate or move them.
  Sprite* getNormalImage() const { return m_normal; }
  Sprite* getSelectedImage() const { return m_selected; }
  Sprite* getDisabledImage() const { return m_disabled; }

  void setCallback(Callback callback) { m_callback = std::move(callback); }
  void setEnabled(bool enabled);
  bool isEnabled() const { return m_enabled; }
  bool isSelected() const { return m_isSelected; }
  void selected();
  void unselected();
  // Runs the callback (when enabled); keys and the menu's touches call it.
  void activate();
  // The item's box in its parent's space (scale ignored).
  Rect rect() const;

 private:
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  MenuItemImage() = default;
  bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled);
  void refresh();

  Sprite* m_normal = nullptr;
  Sprite* m_selected = nullptr;
  Sprite* m_disabled = nullptr;
  Callback m_callback;
  bool m_enabled = true;
  bool m_isSelected = false;
};

}  // namespace engine::ui
