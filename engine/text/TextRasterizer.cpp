/*
 * Lays out UTF-8 text in lines and draws it with FreeType into an RGBA picture, optionally over a
 * blurred shadow. rasterizeText opens the font, has layoutLines break the text, gathers glyph
 * coverage in a float plane, derives the shadow plane from it and blends the two into bytes.
 * Opened faces are cached for the whole process and shared between calls, so the pixel size must
 * be set on each call before anything is measured. Measuring and drawing both go through
 * GlyphFaces::load and so pick the same face for a character.
 */
#include "engine/text/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/text/FontResolver.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr int kMaxFontSize = 512;
constexpr int kMaxSide = 4096;  // pixels of a text picture, each way

// FreeType and the faces opened so far, by file.
class Faces {
 public:
  static Faces& instance() {
    static Faces faces;
    return faces;
  }
  FT_Face get(const std::string& path) {
    auto it = m_faces.find(path);
    if (it != m_faces.end()) return it->second;
    FT_Face face = nullptr;
    if (!m_library || FT_New_Face(m_library, path.c_str(), 0, &face) != 0) {
      log("RENDER", "font %s does not load", path.c_str());
      face = nullptr;
    }
    // A failure is stored as null too, so a file that does not load is tried and logged only once.
    m_faces[path] = face;
    return face;
  }

 private:
  Faces() {
    if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
  }
  ~Faces() {
    // The faces go before the library, since FT_Done_FreeType also frees the faces that still
    // belong to it.
    for (auto& [path, face] : m_faces)
      if (face) FT_Done_Face(face);
    if (m_library) FT_Done_FreeType(m_library);
  }
  FT_Library m_library = nullptr;
  std::unordered_map<std::string, FT_Face> m_faces;
};

struct Line {
  std::vector<char32_t> chars;
  int width = 0;
};

// The label's font, and for the characters it lacks the fallback font, opened
// the first time such a character comes; both at the label's pixel size.
class GlyphFaces {
 public:
  GlyphFaces(FT_Face primary, FT_UInt pixelSize) : m_primary(primary), m_pixelSize(pixelSize) {}

  FT_Face faceFor(char32_t c) {
    // ASCII stays with the primary face, so plain text never opens the fallback. When neither face
    // has the character, the primary draws its missing-glyph shape.
    if (c < 0x80 || FT_Get_Char_Index(m_primary, c) != 0) return m_primary;
    FT_Face fallback = this->fallback();
    return fallback && FT_Get_Char_Index(fallback, c) != 0 ? fallback : m_primary;
  }
  // Loads the character's glyph (rendered or only measured) into its face's slot.
  FT_GlyphSlot load(char32_t c, FT_Int32 flags) {
    FT_Face face = faceFor(c);
    // The slot belongs to the face and is overwritten by the next load from it, so callers must
    // read it before loading again.
    return FT_Load_Char(face, c, flags) == 0 ? face->glyph : nullptr;
  }

 private:
  FT_Face fallback() {
    if (m_fallbackLooked) return m_fallback;
    // Set before the search so that a failed one is not repeated for each missing character.
    m_fallbackLooked = true;
    auto path = resolveFallbackFontFile();
    m_fallback = path ? Faces::instance().get(*path) : nullptr;
    // The cached face may still have the size of another label.
    if (m_fallback && FT_Set_Pixel_Sizes(m_fallback, 0, m_pixelSize) != 0) m_fallback = nullptr;
    return m_fallback;
  }

  FT_Face m_primary;
  FT_UInt m_pixelSize;
  FT_Face m_fallback = nullptr;
  bool m_fallbackLooked = false;
};

int advanceOf(GlyphFaces& faces, char32_t c) {
  FT_GlyphSlot glyph = faces.load(c, FT_LOAD_DEFAULT);
  // Advances are in 1/64 pixel: 640 means 10 pixels.
  return glyph ? static_cast<int>(glyph->advance.x >> 6) : 0;
}

// Breaks only at spaces and newlines, and a box width of 0 turns wrapping off. A word carries its
// trailing space, which counts towards the fit. With a box of 100, a line of 70 ending in a 5
// pixel space and a next word of 40, the sum of 110 is too wide: the line shrinks to 65 and the
// word starts a new one.
std::vector<Line> layoutLines(GlyphFaces& faces, const std::vector<char32_t>& text, int boxWidth) {
  std::vector<Line> lines(1);
  std::vector<char32_t> word;
  int wordWidth = 0;
  auto flushWord = [&]() {
    Line& line = lines.back();
    // The test for an empty line lets a word wider than the box stay whole on its own line without
    // a blank line before it.
    if (boxWidth > 0 && !line.chars.empty() && line.width + wordWidth > boxWidth) {
      while (!line.chars.empty() && line.chars.back() == U' ') {
        line.width -= advanceOf(faces, U' ');
        line.chars.pop_back();
      }
      lines.emplace_back();
    }
    // emplace_back may have moved the lines, so this asks for the last one again instead of using
    // the reference above.
    lines.back().chars.insert(lines.back().chars.end(), word.begin(), word.end());
    lines.back().width += wordWidth;
    word.clear();
    wordWidth = 0;
  };
  for (char32_t c : text) {
    if (c == U'\n') {
      flushWord();
      lines.emplace_back();
      continue;
    }
    if (c == U'\r') continue;
    word.push_back(c);
    wordWidth += advanceOf(faces, c);
    if (c == U' ') flushWord();
  }
  flushWord();
  return lines;
}

// Averages along rows, then along columns of that result. Samples outside the picture are left out
// of sum and count, so edges do not fade: with r = 1 the first pixel of a row averages two values.
void boxBlur(std::vector<float>& a, int w, int h, int r) {
  if (r <= 0) return;
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 2; ++pass) {
    bool horizontal = pass == 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float sum = 0.f;
        int count = 0;
        for (int k = -r; k <= r; ++k) {
          int sx = horizontal ? x + k : x, sy = horizontal ? y : y + k;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
          sum += a[static_cast<size_t>(sy) * w + sx];
          ++count;
        }
        tmp[static_cast<size_t>(y) * w + x] = sum / static_cast<float>(count);
      }
    }
    a.swap(tmp);
  }
}

}  // namespace

bool rasterizeText(const std::string& utf8, const TextStyle& style, Image* out) {
  *out = Image();
  auto path = resolveFontFile(style.fontName);
  if (!path) return false;
  FT_Face face = Faces::instance().get(*path);
  if (!face) return false;
  // Rounds to whole pixels within 1..512, so 12.5 becomes 13 and 0 becomes 1.
  int pixelSize = static_cast<int>(std::clamp(std::lround(style.fontSize), 1L, static_cast<long>(kMaxFontSize)));
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  GlyphFaces faces(face, static_cast<FT_UInt>(pixelSize));

  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
  const int boxW = static_cast<int>(style.dimensions.width);
  std::vector<Line> lines = layoutLines(faces, decodeUtf8(utf8), boxW);
  // layoutLines returns one line even for no text, so the height of an empty text has to be set to
  // zero separately.
  bool empty = utf8.empty();

  int textW = 0;
  for (const Line& l : lines) textW = std::max(textW, l.width);
  int textH = empty ? 0 : static_cast<int>(lines.size()) * lineHeight;
  int sx = style.shadow ? static_cast<int>(std::lround(style.shadowOffset.x)) : 0;
  int sy = style.shadow ? -static_cast<int>(std::lround(style.shadowOffset.y)) : 0;  // image rows grow down
  int blur = style.shadow ? std::max(0, style.shadowBlur) : 0;
  // The padding is equal on opposite sides whichever way the shadow falls: an offset of 3 with
  // blur 2 adds 5 pixels left and right.
  int padX = style.shadow ? std::abs(sx) + blur : 0;
  int padY = style.shadow ? std::abs(sy) + blur : 0;

  int width = boxW > 0 ? boxW : textW + 2 * padX;
  int height = style.dimensions.height > 0 ? static_cast<int>(style.dimensions.height) : textH + 2 * padY;
  if (width <= 0 || height <= 0) return true;  // an empty text without a box: an empty picture
  if (width > kMaxSide || height > kMaxSide) {
    log("RENDER", "text picture of %d x %d cut to at most %d a side", width, height, kMaxSide);
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
  }

  int top = 0;
  int contentH = textH + 2 * padY;
  // top turns negative when the content is taller than the picture: content 30 in height 20 gives
  // -5 centred and -10 at the bottom. The bounds checks below then clip the rows outside.
  if (style.vAlign == TextVAlignment::CENTER) top = (height - contentH) / 2;
  if (style.vAlign == TextVAlignment::BOTTOM) top = height - contentH;

  std::vector<float> text(static_cast<size_t>(width) * height, 0.f);
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    // With a box, lines align to its full width; without one, to the space between the two
    // paddings.
    int inner = boxW > 0 ? width : width - 2 * padX;
    int left = boxW > 0 ? 0 : padX;
    if (style.hAlign == TextHAlignment::CENTER) left += (inner - line.width) / 2;
    if (style.hAlign == TextHAlignment::RIGHT) left += inner - line.width;
    int penX = left;
    int baseline = top + padY + static_cast<int>(li) * lineHeight + ascender;
    for (char32_t c : line.chars) {
      FT_GlyphSlot g = faces.load(c, FT_LOAD_RENDER);
      // Skipping without moving the pen agrees with advanceOf, which counts such a character as 0
      // wide.
      if (!g) continue;
      const FT_Bitmap& bm = g->bitmap;
      for (unsigned row = 0; row < bm.rows; ++row) {
        int y = baseline - g->bitmap_top + static_cast<int>(row);
        if (y < 0 || y >= height) continue;
        for (unsigned col = 0; col < bm.width; ++col) {
          int x = penX + g->bitmap_left + static_cast<int>(col);
          if (x < 0 || x >= width) continue;
          // Bitmap rows are pitch bytes apart, which need not equal the width.
          float cov = bm.buffer[row * bm.pitch + col] / 255.f;
          float& dst = text[static_cast<size_t>(y) * width + x];
          // Taking the larger value keeps overlapping glyphs from adding up to more than full
          // coverage.
          dst = std::max(dst, cov);
        }
      }
      penX += static_cast<int>(g->advance.x >> 6);
    }
  }

  std::vector<float> shadow;
  if (style.shadow) {
    shadow.assign(text.size(), 0.f);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Each shadow pixel fetches the text pixel it was displaced from: with sx = 3, column 10
        // reads column 7. Sources outside the picture leave it 0.
        int fx = x - sx, fy = y - sy;
        if (fx >= 0 && fy >= 0 && fx < width && fy < height)
          shadow[static_cast<size_t>(y) * width + x] = text[static_cast<size_t>(fy) * width + fx];
      }
    boxBlur(shadow, width, height, blur);
  }

  out->width = width;
  out->height = height;
  out->rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    float ta = text[i];
    float sa = style.shadow ? shadow[i] * std::clamp(style.shadowOpacity, 0.f, 1.f) : 0.f;
    // With text coverage 0.5 and shadow 0.4, the alpha is 0.5 + 0.4 * 0.5 = 0.7.
    float a = ta + sa * (1.f - ta);  // text over its shadow
    // Pixels left out stay fully transparent, and mix never divides by zero.
    if (a <= 0.f) continue;
    auto mix = [&](uint8_t tc, uint8_t sc) {
      // Dividing by a stores the colour without alpha multiplied in; where only the shadow covers,
      // this gives exactly the shadow's colour.
      return static_cast<uint8_t>(std::lround((tc * ta + sc * sa * (1.f - ta)) / a));
    };
    uint8_t* p = &out->rgba[i * 4];
    p[0] = mix(style.color.r, style.shadowColor.r);
    p[1] = mix(style.color.g, style.shadowColor.g);
    p[2] = mix(style.color.b, style.shadowColor.b);
    p[3] = static_cast<uint8_t>(std::lround(a * 255.f));
  }
  return true;
}

}  // namespace engine
