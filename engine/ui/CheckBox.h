#pragma once
// A box that a tap selects or unselects. Five pictures: the box, the box while
// pressed, the check mark, and the box and mark when disabled; every tap that
// ends on the box flips it and reports SELECTED or UNSELECTED.

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class CheckBox : public Widget {
 public:
  enum class EventType { SELECTED, UNSELECTED };
  using EventCallback = std::function<void(Ref* sender, EventType type)>;

  // Autoreleased; missing pictures are left empty (logged by the texture cache).
  static CheckBox* create(const std::string& background, const std::string& backgroundPressed,
                          const std::string& cross, const std::string& backgroundDisabled,
                          const std::string& crossDisabled);

  void setSelected(bool selected);
  bool isSelected() const { return m_selected; }
  void addEventListener(EventCallback callback) { m_callback = std::move(callback); }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 private:
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  CheckBox() = default;
  bool initWithFiles(const std::string* files);
  void refresh();

  Sprite* m_background = nullptr;
  Sprite* m_pressed = nullptr;
  Sprite* m_cross = nullptr;
  Sprite* m_backgroundDisabled = nullptr;
  Sprite* m_crossDisabled = nullptr;
  bool m_selected = false;
  EventCallback m_callback;
};

}  // namespace engine::ui
