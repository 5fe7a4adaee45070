/*
 * Rasterises into a buffer of four bytes per pixel, rows from the top. Shapes, frames, type and
 * draw() go through blend(), which clips to the canvas and composites source over destination;
 * blit() copies bytes and clips for itself. A Font holds only the font file's bytes, and text()
 * sets up stb_truetype from them on each call.
 */
#include "content/generator/Canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace generator {

// Has stb_truetype try the bytes once, so loaded() is true only for data it could initialise. A
// file that cannot be opened leaves the earlier data in place; unusable data clears it.
bool Font::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  m_data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Thrown away after the check: a fontinfo points into the bytes it was given, so text() makes
  // its own.
  stbtt_fontinfo info;
  if (m_data.empty() || !stbtt_InitFont(&info, m_data.data(), stbtt_GetFontOffsetForIndex(m_data.data(), 0))) {
    m_data.clear();
    return false;
  }
  return true;
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * 4, 0) {}

// Coverage scales the colour's alpha. White at coverage 0.5 over opaque black gives sa 0.5 and oa
// 1, so each channel becomes 128.
void Canvas::blend(int x, int y, const Rgba& c, float coverage) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0.f) return;
  uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
  float sa = std::min(1.f, coverage) * c.a / 255.f;
  float da = p[3] / 255.f;
  float oa = sa + da * (1.f - sa);
  // A clear colour over a clear pixel leaves oa at 0, which mix would divide by.
  if (oa <= 0.f) return;
  // Dividing by the resulting alpha keeps the colour straight: 200 at sa 0.5 over a clear pixel
  // stays 200, and only the alpha drops to 128.
  auto mix = [&](uint8_t s, uint8_t d) {
    return static_cast<uint8_t>(std::lround((s * sa + d * da * (1.f - sa)) / oa));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<uint8_t>(std::lround(oa * 255.f));
}

// Samples pixel centres. Offsets are scaled so the ellipse touching the canvas edges lies at
// distance 1, and r turns such distances back into pixels for an edge about one pixel soft. An
// unknown name leaves the coverage at 0 and paints nothing.
void Canvas::paintShape(const std::string& shape, const Rgba& color) {
  const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
  const float cx = w / 2.f, cy = h / 2.f, r = std::min(w, h) / 2.f;
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float dx = (px - cx) / (w / 2.f), dy = (py - cy) / (h / 2.f);
      float d = std::sqrt(dx * dx + dy * dy);  // 1 at the ellipse's edge
      Rgba c = color;
      float cov = 0.f;
      if (shape == "box") {
        cov = 1.f;
      } else if (shape == "circle") {
        // On a 20 x 20 canvas r is 10, so d 0.95 gives half coverage and d 0.9 or less gives full.
        cov = std::clamp((1.f - d) * r, 0.f, 1.f);
      } else if (shape == "ring") {
        cov = std::clamp((1.f - d) * r, 0.f, 1.f) * std::clamp((d - 0.7f) * r, 0.f, 1.f);
      } else if (shape == "burst") {
        float a = std::atan2(dy, dx);
        // The absolute cosine peaks eight times a turn, giving eight points that reach 1 with
        // notches at 0.55.
        float edge = 0.55f + 0.45f * std::fabs(std::cos(a * 4.f));
        cov = std::clamp((edge - d) * r, 0.f, 1.f);
      } else if (shape == "gradient") {
        float t = py / h;
        c.r = static_cast<uint8_t>(color.r * (1.f - 0.6f * t));
        c.g = static_cast<uint8_t>(color.g * (1.f - 0.6f * t));
        c.b = static_cast<uint8_t>(color.b * (1.f - 0.6f * t));
        cov = 1.f;
      } else if (shape == "glow") {
        cov = std::pow(std::clamp(1.f - d, 0.f, 1.f), 1.5f);
      } else if (shape == "bar") {
        float rr = h / 2.f;
        // Distance into a rounded end, 0 along the straight middle; both ends have half the height
        // as radius.
        float ex = std::max(0.f, std::max(rr - px, px - (w - rr)));
        float ey = py - cy;
        cov = std::clamp(rr - std::sqrt(ex * ex + ey * ey), 0.f, 1.f);
      } else if (shape == "beam") {
        cov = std::pow(std::clamp(1.f - std::fabs(dy), 0.f, 1.f), 0.7f);
      }
      blend(x, y, c, cov);
    }
  }
}

void Canvas::outline(const Rgba& color) {
  Rgba dark{static_cast<uint8_t>(color.r / 3), static_cast<uint8_t>(color.g / 3), static_cast<uint8_t>(color.b / 3),
            255};
  // Corners are blended twice, which changes nothing because the shade is opaque.
  for (int x = 0; x < m_width; ++x) {
    blend(x, 0, dark, 1.f);
    blend(x, m_height - 1, dark, 1.f);
  }
  for (int y = 0; y < m_height; ++y) {
    blend(0, y, dark, 1.f);
    blend(m_width - 1, y, dark, 1.f);
  }
}

void Canvas::text(const Font& font, const std::string& text, int x, int y, int w, int h, float pixelHeight,
                  const Rgba& color) {
  // The fit below scales to w - 2, which has to stay above zero.
  if (!font.loaded() || text.empty() || w <= 2 || h <= 2) return;
  stbtt_fontinfo info;
  const unsigned char* data = font.data().data();
  if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) return;
  pixelHeight = std::min(pixelHeight, static_cast<float>(h));
  float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  // Sums the advances in font units and ignores kerning, as the pen below does, so the centring
  // matches what is drawn.
  auto widthAt = [&](float s) {
    int total = 0;
    for (unsigned char ch : text) {
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info, ch, &adv, &lsb);
      total += adv;
    }
    return total * s;
  };
  float tw = widthAt(scale);
  // One pixel stays free on each side: type 120 wide in a w of 62 has its scale halved.
  if (tw > w - 2) {
    scale *= (w - 2) / tw;
    tw = widthAt(scale);
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // The descent is negative below the baseline, so subtracting it adds. With y 0, h 18, scaled
  // ascent 9 and descent -3, the text is 12 high and the baseline lands at 12.
  float textH = (ascent - descent) * scale;
  float penX = x + (w - tw) / 2.f;
  int baseline = static_cast<int>(y + (h - textH) / 2.f + ascent * scale);
  Rgba rim{0, 0, 0, 200};
  for (unsigned char ch : text) {
    int gw = 0, gh = 0, ox = 0, oy = 0;
    unsigned char* bm = stbtt_GetCodepointBitmap(&info, scale, scale, ch, &gw, &gh, &ox, &oy);
    // A glyph without an outline, such as a space, has no bitmap but still moves the pen.
    if (bm) {
      // The whole rim goes down before the fill; in a single pass, the rim of later pixels would
      // darken fill already painted.
      for (int pass = 0; pass < 2; ++pass) {
        for (int gy = 0; gy < gh; ++gy) {
          for (int gx = 0; gx < gw; ++gx) {
            float cov = bm[gy * gw + gx] / 255.f;
            int px = static_cast<int>(penX) + ox + gx, py = baseline + oy + gy;
            if (pass == 0) {
              for (int k = 0; k < 4; ++k) blend(px + (k == 0) - (k == 1), py + (k == 2) - (k == 3), rim, cov);
            } else {
              blend(px, py, color, cov);
            }
          }
        }
      }
      stbtt_FreeBitmap(bm, nullptr);
    }
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, ch, &adv, &lsb);
    // The pen keeps its fraction and is cut to whole pixels only when drawing, so rounding does
    // not add up along the text.
    penX += adv * scale;
  }
}

void Canvas::blit(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.m_height; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= m_height) continue;
    for (int sx = 0; sx < src.m_width; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= m_width) continue;
      const uint8_t* s = &src.m_pixels[(static_cast<size_t>(sy) * src.m_width + sx) * 4];
      // Alpha is replaced as well, so clear source pixels erase what was here.
      std::copy(s, s + 4, &m_pixels[(static_cast<size_t>(dy) * m_width + dx) * 4]);
    }
  }
}

void Canvas::draw(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.m_height; ++sy)
    for (int sx = 0; sx < src.m_width; ++sx) {
      const uint8_t* s = &src.m_pixels[(static_cast<size_t>(sy) * src.m_width + sx) * 4];
      blend(x + sx, y + sy, Rgba{s[0], s[1], s[2], s[3]}, 1.f);
    }
}

Canvas Canvas::fitted(int maxWidth, int maxHeight) const {
  // The smallest ratio wins: 400 x 100 into 200 x 120 gives 0.5, hence 200 x 50. Very thin
  // pictures keep at least one pixel each way.
  double scale = std::min({1.0, static_cast<double>(maxWidth) / m_width, static_cast<double>(maxHeight) / m_height});
  Canvas out(std::max(1, static_cast<int>(m_width * scale)), std::max(1, static_cast<int>(m_height * scale)));
  for (int y = 0; y < out.m_height; ++y)
    for (int x = 0; x < out.m_width; ++x) {
      // Average the source pixels this one covers, premultiplied so transparent ones add no colour.
      int x0 = x * m_width / out.m_width, x1 = std::max(x0 + 1, (x + 1) * m_width / out.m_width);
      // Ranges meet without gaps: going from 5 rows to 2, row 0 averages source rows 0 and 1, and
      // row 1 averages rows 2 to 4.
      int y0 = y * m_height / out.m_height, y1 = std::max(y0 + 1, (y + 1) * m_height / out.m_height);
      double sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = &m_pixels[(static_cast<size_t>(sy) * m_width + sx) * 4];
          for (int k = 0; k < 3; ++k) sum[k] += p[k] * p[3];
          sum[3] += p[3];
        }
      uint8_t* d = &out.m_pixels[(static_cast<size_t>(y) * out.m_width + x) * 4];
      double n = static_cast<double>(x1 - x0) * (y1 - y0);
      // Colour is divided by the alpha sum, alpha by the pixel count: one opaque red and one clear
      // pixel give full red at alpha 128.
      for (int k = 0; k < 3; ++k) d[k] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(sum[k] / sum[3])) : 0;
      d[3] = static_cast<uint8_t>(std::lround(sum[3] / n));
    }
  return out;
}

}  // namespace generator
