/*
 * Packs small pictures into shared page textures and moves vertex coordinates to match. For each
 * picture, add finds a place on a shelf, opening a page if none has room, then grows the page's
 * kept rows and copies the pixels in. The rows must be there before copyPadded writes to them. The
 * copy also widens the page's dirty range, which the GL backend uploads and resets at the next
 * bind.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr size_t kRowBytes = static_cast<size_t>(TextureAtlas::kPageWidth) * 4;

}  // namespace

bool TextureAtlas::add(Texture2D* picture) {
  if (!picture || picture->m_atlasPage || picture->m_isAtlasPage) return false;
  const int w = picture->getPixelsWide(), h = picture->getPixelsHigh();
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  if (picture->getPixels().size() != static_cast<size_t>(w) * h * 4) return false;
  // The box includes the border: a 100 x 50 picture takes 104 x 54.
  const int boxW = w + 2 * kPadding, boxH = h + 2 * kPadding;
  int x = 0, y = 0;
  Page* page = nullptr;
  for (Page& p : m_pages) {
    if (place(p, boxW, boxH, &x, &y)) {
      page = &p;
      break;
    }
  }
  if (!page) {
    page = &newPage();
    if (!place(*page, boxW, boxH, &x, &y)) return false;
  }
  Texture2D& texture = *page->texture;
  keepRows(texture, y + boxH);
  copyPadded(*picture, texture, x, y);
  picture->m_atlasPage = page->texture;
  // The rectangle leaves the border out, so coordinates mapped through it land on the picture
  // itself.
  picture->m_atlasRect = Rect(static_cast<float>(x + kPadding), static_cast<float>(y + kPadding), static_cast<float>(w),
                              static_cast<float>(h));
  return true;
}

TextureAtlas::Page& TextureAtlas::newPage() {
  auto* texture = new Texture2D(kPageWidth, kPageHeight, {}, "atlas page " + std::to_string(m_pages.size()));
  texture->m_isAtlasPage = true;
  Page& page = m_pages.emplace_back();
  page.texture = texture;
  texture->release();  // the page holds the only reference
  // The white block is not marked dirty: a new page has no GL name yet, so its first bind sends
  // all kept rows.
  keepRows(*texture, kWhiteSide);
  for (int row = 0; row < kWhiteSide; ++row)
    std::memset(texture->m_pixels.data() + row * kRowBytes, 255, static_cast<size_t>(kWhiteSide) * 4);
  // The block's shelf stays open to its right, so boxes up to 8 high can stand beside it.
  page.shelves.push_back(Shelf{0, kWhiteSide, kWhiteSide});
  page.bottom = kWhiteSide;
  return page;
}

bool TextureAtlas::place(Page& page, int width, int height, int* x, int* y) {
  if (width > kPageWidth) return false;
  const bool roomBelow = page.bottom + height <= kPageHeight;
  // The lowest shelf the box fits on; while there is room below, only one
  // whose height wastes little, so shelves stay alike.
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    if (shelf.height < height || kPageWidth - shelf.used < width) continue;
    // A box 40 high accepts shelves up to 40 + 10 + 2 = 52 while a new shelf could still be
    // opened.
    if (roomBelow && shelf.height > height + height / 4 + 2) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (!best) {
    if (!roomBelow) return false;
    page.shelves.push_back(Shelf{page.bottom, height, 0});
    page.bottom += height;
    best = &page.shelves.back();
  }
  *x = best->used;
  *y = best->y;
  best->used += width;
  return true;
}

void TextureAtlas::keepRows(Texture2D& page, int rows) {
  const size_t kept = page.m_pixels.size() / kRowBytes;
  if (static_cast<size_t>(rows) <= kept) return;
  // Rounds up to whole steps: 70 rows become 128. Growing may move the pixels, so pointers into
  // them must be taken afterwards.
  const int stepped = std::min(kPageHeight, (rows + kRowStep - 1) / kRowStep * kRowStep);
  page.m_pixels.resize(static_cast<size_t>(stepped) * kRowBytes, 0);
}

void TextureAtlas::copyPadded(const Texture2D& picture, Texture2D& page, int x, int y) {
  const int w = picture.getPixelsWide(), h = picture.getPixelsHigh();
  const uint8_t* src = picture.getPixels().data();
  for (int row = -kPadding; row < h + kPadding; ++row) {
    // Clamping repeats the edge rows: rows -2 and -1 read row 0, rows h and h + 1 read row h - 1.
    const uint8_t* line = src + static_cast<size_t>(std::clamp(row, 0, h - 1)) * w * 4;
    uint8_t* out =
        page.m_pixels.data() + static_cast<size_t>(y + kPadding + row) * kRowBytes + static_cast<size_t>(x) * 4;
    for (int i = 0; i < kPadding; ++i) std::memcpy(out + i * 4, line, 4);
    std::memcpy(out + kPadding * 4, line, static_cast<size_t>(w) * 4);
    for (int i = 0; i < kPadding; ++i) std::memcpy(out + (kPadding + w + i) * 4, line + (w - 1) * 4, 4);
  }
  const int top = y, bottom = y + h + 2 * kPadding;
  // An empty range means nothing is waiting, so it is replaced; otherwise one range grows to cover
  // both.
  if (page.gpuDirtyBottom <= page.gpuDirtyTop) {
    page.gpuDirtyTop = top;
    page.gpuDirtyBottom = bottom;
  } else {
    page.gpuDirtyTop = std::min(page.gpuDirtyTop, top);
    page.gpuDirtyBottom = std::max(page.gpuDirtyBottom, bottom);
  }
}

void mapToAtlasPage(const Texture2D& picture, V3F_C4B_T2F* vertices, uint32_t count) {
  const Texture2D& page = *picture.getAtlasPage();
  const Rect& r = picture.getAtlasRect();
  const float pw = static_cast<float>(page.getPixelsWide()), ph = static_cast<float>(page.getPixelsHigh());
  const float su = r.size.width / pw, ou = r.origin.x / pw;
  const float sv = r.size.height / ph, ov = r.origin.y / ph;
  for (uint32_t i = 0; i < count; ++i) {
    // For a 100 wide picture at x = 10, u = 0.5 becomes (10 + 50) / 2048. The mapping is done in
    // place, so it must run once per vertex.
    vertices[i].u = ou + vertices[i].u * su;
    vertices[i].v = ov + vertices[i].v * sv;
  }
}

void mapToAtlasWhite(const Texture2D& page, V3F_C4B_T2F* vertices, uint32_t count) {
  // Aims at the middle of the block, pixel 4 of 8, so linear filtering reads only white.
  const float u = TextureAtlas::kWhiteSide * 0.5f / static_cast<float>(page.getPixelsWide());
  const float v = TextureAtlas::kWhiteSide * 0.5f / static_cast<float>(page.getPixelsHigh());
  for (uint32_t i = 0; i < count; ++i) {
    vertices[i].u = u;
    vertices[i].v = v;
  }
}

}  // namespace engine
