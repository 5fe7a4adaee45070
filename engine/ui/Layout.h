#pragma once
// A plain container widget (pages of a page view, rows, panels), optionally
// filled with a solid colour or a nine-patch picture of its content size.

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class LayerColor;
}

namespace engine::ui {

class Scale9Sprite;

class Layout : public Widget {
 public:
  static Layout* create();

  void setBackGroundColor(const Color3B& color);
  // A nine-patch picture stretched over the content (centre third as the stretching part).
  void setBackGroundImage(const std::string& file);
  void setContentSize(const Size& size) override;

 protected:
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  Layout() = default;

 private:
  LayerColor* m_fill = nullptr;
  Scale9Sprite* m_image = nullptr;
};

}  // namespace engine::ui
