#pragma once
// A picture as a widget: its content size is the picture's, its anchor the
// centre, and with touch enabled it reports touch events like any widget.

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class ImageView : public Widget {
 public:
  // Autoreleased; a missing picture leaves an empty image (logged by the texture cache).
  static ImageView* create(const std::string& file);
  static ImageView* create();

  void loadTexture(const std::string& file);
  Sprite* getSprite() const { return m_sprite; }

 private:
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  friend class engine::Creator;
  ImageView() = default;
  bool initWithFile(const std::string& file);

  Sprite* m_sprite = nullptr;
};

}  // namespace engine::ui
