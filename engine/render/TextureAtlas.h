#pragma once
// Shared pages the texture cache packs small pictures into, so that draws of
// different pictures lying next to each other in the frame's order batch into
// one draw call. A packed picture stays a texture of its own (with its own
// pixels, for meshes and anything that samples it otherwise); the renderer
// draws it from the page when it is sampled as the page is: clamped at the
// edges, with the page's filters. Each picture is surrounded by copies of its
// edge pixels, so filtering at its border reads what clamping would. Every
// page starts with a block of white that untextured draws can use.
//
// Pages are 2048 x 2048 pixels, so a picture's texture coordinates in its page
// never change (nodes keep them from frame to frame); a page keeps pixels only
// for the rows its shelves take. Pictures go onto shelves of similar height; a
// full page starts a new one.

#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"

namespace engine {

class TextureAtlas {
 public:
  static constexpr int kPageWidth = 2048;
  static constexpr int kPageHeight = 2048;
  static constexpr int kRowStep = 64;   // rows of pixels are kept in steps of this many
  static constexpr int kPadding = 2;    // copied edge pixels on each side of a picture
  static constexpr int kMaxSide = 512;  // larger pictures stay on their own
  static constexpr int kWhiteSide = 8;  // the white block in each page's corner

  // Packs the picture into a page; false when it stays on its own (too large,
  // no pixels, or already packed).
  bool add(Texture2D* picture);
  // Forgets the pages; pictures packed already keep theirs.
  void clear() { m_pages.clear(); }
  size_t getPageCount() const { return m_pages.size(); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;  // width taken from the left
  };
  struct Page {
    RefPtr<Texture2D> texture;
    std::vector<Shelf> shelves;
    int bottom = 0;  // rows taken by shelves
  };

  Page& newPage();
  // A place for a padded box in the page; false when it does not fit.
  static bool place(Page& page, int width, int height, int* x, int* y);
  // Keeps pixels for the first rows of the page (at least).
  static void keepRows(Texture2D& page, int rows);
  static void copyPadded(const Texture2D& picture, Texture2D& page, int x, int y);

  std::vector<Page> m_pages;
};

// The texture a draw of the texture batches under: its page when it is drawn
// from one, else itself (null stays null).
inline Texture2D* atlasBatchTexture(Texture2D* texture) {
  if (!texture) return nullptr;
  Texture2D* page = texture->getAtlasPage();
  return page && texture->getTexParameters() == page->getTexParameters() ? page : texture;
}
// Moves texture coordinates of the picture's vertices into its page; only for
// a texture whose atlasBatchTexture is its page.
void mapToAtlasPage(const Texture2D& picture, V3F_C4B_T2F* vertices, uint32_t count);
// Points the vertices at the white block of the page (untextured draws joining a page's batch).
void mapToAtlasWhite(const Texture2D& page, V3F_C4B_T2F* vertices, uint32_t count);

}  // namespace engine
