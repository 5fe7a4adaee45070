#pragma once
// The review sheet of the whole pack: every picture shrunk into a cell with its name under it.

#include <string>
#include <vector>

#include "content/generator/Canvas.h"

namespace generator {

class ContactSheet {
 public:
  static constexpr int kCellWidth = 200;
  static constexpr int kCellHeight = 150;
  static constexpr int kColumns = 12;

  // Keeps a shrunk copy of the picture, in the order added.
  void add(const std::string& name, const Canvas& picture);
  const std::vector<std::string>& names() const { return m_names; }
  // The sheet: cells in rows on a checkered backdrop, so clear and dark parts both show.
  Canvas draw(const Font& font) const;

 private:
  std::vector<std::string> m_names;
  std::vector<Canvas> m_thumbnails;
};

}  // namespace generator
