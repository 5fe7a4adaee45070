#pragma once
// A nine-patch picture: the corners keep their size, the edges stretch along
// their length and the centre both ways, so the picture fills any preferred
// size. The cap insets name the stretching centre in the picture's pixels
// (from its top-left corner); without them it is the middle third.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Texture2D;
}

namespace engine::ui {

class Scale9Sprite : public Node {
 public:
  // Autoreleased; null when the picture is missing.
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& capInsets);

  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return m_insets; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }
  // The picture's own size.
  Size getOriginalSize() const;
  void setContentSize(const Size& size) override;

 private:
  friend class engine::Creator;
  Scale9Sprite() = default;
  bool initWithFile(const std::string& file, const Rect& capInsets);
  void layoutPieces();

  RefPtr<Texture2D> m_texture;
  Rect m_insets;
  Sprite* m_pieces[9] = {};
};

}  // namespace engine::ui
