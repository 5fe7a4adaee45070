#pragma once
// A straight-alpha RGBA picture that the generator paints shapes and small
// type into (type through stb_truetype with the font it was given).

#include <cstdint>
#include <string>
#include <vector>

#include "content/generator/Manifest.h"

namespace generator {

class Font {
 public:
  bool load(const std::string& path);
  bool loaded() const { return !m_data.empty(); }
  const std::vector<unsigned char>& data() const { return m_data; }

 private:
  std::vector<unsigned char> m_data;
};

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::vector<uint8_t>& pixels() const { return m_pixels; }
  std::vector<uint8_t>& pixels() { return m_pixels; }

  // Paints one of the manifest's shapes over the whole canvas.
  void paintShape(const std::string& shape, const Rgba& color);
  // A one-pixel frame in a darker shade, so the picture's extent shows.
  void outline(const Rgba& color);
  // Text centred in the rectangle, light with a dark rim; shrinks to fit the width.
  void text(const Font& font, const std::string& text, int x, int y, int w, int h, float pixelHeight,
            const Rgba& color);
  // Copies another canvas in at (x, y) (top-left).
  void blit(const Canvas& src, int x, int y);
  // Blends another canvas over this one at (x, y) (top-left).
  void draw(const Canvas& src, int x, int y);
  // A copy shrunk (never grown) to fit within maxWidth by maxHeight, averaging by coverage.
  Canvas fitted(int maxWidth, int maxHeight) const;

 private:
  void blend(int x, int y, const Rgba& c, float coverage);

  int m_width;
  int m_height;
  std::vector<uint8_t> m_pixels;
};

}  // namespace generator
