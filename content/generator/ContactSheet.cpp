/*
 * Shrinks each picture as it is added and keeps names and thumbnails in parallel lists, which
 * draw() then lays out by index, row by row.
 */
#include "content/generator/ContactSheet.h"

namespace generator {

namespace {
constexpr int kLabelHeight = 18;
constexpr int kPad = 6;
}  // namespace

void ContactSheet::add(const std::string& name, const Canvas& picture) {
  m_names.push_back(name);
  // Leaves 188 x 120 for the picture once the padding and the label strip are taken off the cell.
  m_thumbnails.push_back(picture.fitted(kCellWidth - 2 * kPad, kCellHeight - kLabelHeight - 2 * kPad));
}

Canvas ContactSheet::draw(const Font& font) const {
  int count = static_cast<int>(m_names.size());
  // Rounds up, so 13 pictures take two rows; an empty list still gets one row.
  int rows = (count + kColumns - 1) / kColumns;
  Canvas sheet(kCellWidth * kColumns, kCellHeight * std::max(1, rows));
  auto& px = sheet.pixels();
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x) {
      uint8_t v = ((x / 8 + y / 8) % 2) ? 96 : 128;
      // The label strip replaces the checkers, giving the light type a dark ground.
      if (y % kCellHeight >= kCellHeight - kLabelHeight) v = 32;
      uint8_t* p = &px[(static_cast<size_t>(y) * sheet.width() + x) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  for (int i = 0; i < count; ++i) {
    int cx = i % kColumns * kCellWidth, cy = i / kColumns * kCellHeight;
    const Canvas& t = m_thumbnails[static_cast<size_t>(i)];
    int areaHeight = kCellHeight - kLabelHeight;
    sheet.draw(t, cx + (kCellWidth - t.width()) / 2, cy + (areaHeight - t.height()) / 2);
    sheet.text(font, m_names[static_cast<size_t>(i)], cx + 2, cy + areaHeight, kCellWidth - 4, kLabelHeight, 12.f,
               Rgba{240, 240, 240, 255});
  }
  return sheet;
}

}  // namespace generator
