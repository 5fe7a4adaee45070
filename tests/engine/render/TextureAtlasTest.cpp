/*
 * Packs small pictures into a texture atlas and checks where they land, what surrounds them, which
 * ones are refused and when a new page starts. Each test builds textures with the helpers, adds
 * them to the fixture's atlas, then reads the page and rectangle back from the texture itself,
 * since add() returns only whether packing worked. Pixel checks compare the page's bytes with the
 * picture's own. The last test covers the choice of texture a draw batches under.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"

using namespace engine;

namespace {

constexpr int kPad = TextureAtlas::kPadding;

// A picture whose every pixel is different: red from x, green from y.
RefPtr<Texture2D> gradient(int w, int h) {
  Image image;
  image.width = w;
  image.height = h;
  // Rows are the outer loop because pixels are appended in row order. Alpha 255 means
  // premultiplying leaves the values alone, so (2, 1) reads back as 12, 21, 7, 255.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.rgba.insert(image.rgba.end(), {uint8_t(10 + x), uint8_t(20 + y), 7, 255});
  return Texture2D::createWithImage(image, "gradient");
}

RefPtr<Texture2D> solid(int w, int h) { return Texture2D::createSolid(w, h, 9, 9, 9, 255, "solid"); }

// One pixel of a texture, premultiplied RGBA.
std::vector<uint8_t> pixel(const Texture2D& t, int x, int y) {
  // There is no bounds check: on a page, y must lie within the rows whose pixels are kept, which
  // can be fewer than getPixelsHigh().
  const uint8_t* p = t.getPixels().data() + (static_cast<size_t>(y) * t.getPixelsWide() + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

class AtlasPacking : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the pool is emptied while the atlas still
  // exists.
  void TearDown() override { AutoreleasePool::instance().clear(); }
  // GoogleTest builds a new fixture for each test, so page counts start from zero.
  TextureAtlas atlas;
};

}  // namespace

TEST_F(AtlasPacking, APictureLiesInItsPageSurroundedByCopiesOfItsEdges) {
  RefPtr<Texture2D> first = gradient(3, 2), second = gradient(5, 4);
  ASSERT_TRUE(atlas.add(first.get()));
  ASSERT_TRUE(atlas.add(second.get()));
  Texture2D* page = first->getAtlasPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isAtlasPage());
  EXPECT_EQ(second->getAtlasPage(), page);
  EXPECT_EQ(page->getPixelsWide(), TextureAtlas::kPageWidth);

  const Rect& r = second->getAtlasRect();
  EXPECT_EQ(r.size, Size(5, 4));
  const int x = static_cast<int>(r.origin.x), y = static_cast<int>(r.origin.y);
  for (int py = 0; py < 4; ++py)
    for (int px = 0; px < 5; ++px) EXPECT_EQ(pixel(*page, x + px, y + py), pixel(*second, px, py)) << px << "," << py;
  // Each padding pixel must equal the nearest picture pixel, its coordinates clamped to the
  // picture. For the 5 by 4 picture, the last padding column beside row 3 repeats pixel (4, 3).
  struct Padding {
    int pageX, pageY, pictureX, pictureY;
  } padding[] = {
      {x - 1, y, 0, 0},
      {x - kPad, y - kPad, 0, 0},  // left edge and the corner beyond it
      {x + 5 + kPad - 1, y + 3, 4, 3},
      {x + 2, y + 4 + kPad - 1, 2, 3},  // right and bottom edges
      {x + 4, y - 1, 4, 0},
  };
  for (const Padding& p : padding)
    EXPECT_EQ(pixel(*page, p.pageX, p.pageY), pixel(*second, p.pictureX, p.pictureY)) << p.pageX << "," << p.pageY;

  // The padded boxes do not overlap, and the page's corner is white.
  const Rect& a = first->getAtlasRect();
  // Rectangles exclude the padding, so a box starts kPad before its origin. That offset is on both
  // sides of the comparison and cancels, leaving width plus two paddings. Different origin rows
  // count as separate shelves.
  EXPECT_TRUE(a.origin.y != r.origin.y || a.origin.x + 3 + 2 * kPad <= r.origin.x ||
              r.origin.x + 5 + 2 * kPad <= a.origin.x);
  EXPECT_EQ(pixel(*page, TextureAtlas::kWhiteSide - 1, TextureAtlas::kWhiteSide - 1),
            (std::vector<uint8_t>{255, 255, 255, 255}));
}

TEST_F(AtlasPacking, PicturesThatCannotBePackedStayOnTheirOwn) {
  // The limit is inclusive: kMaxSide itself fits, one pixel more in either direction does not.
  const int over = TextureAtlas::kMaxSide + 1;
  RefPtr<Texture2D> wide = solid(over, 4), high = solid(4, over), fits = solid(TextureAtlas::kMaxSide, 4);
  EXPECT_FALSE(atlas.add(wide.get()));
  EXPECT_FALSE(atlas.add(high.get()));
  EXPECT_FALSE(atlas.add(nullptr));
  EXPECT_EQ(wide->getAtlasPage(), nullptr);
  // Refused pictures must not open a page.
  EXPECT_EQ(atlas.getPageCount(), 0u);
  EXPECT_TRUE(atlas.add(fits.get()));
  EXPECT_FALSE(atlas.add(fits.get()));                          // packed once only
  EXPECT_FALSE(atlas.add(fits->getAtlasPage()));                // a page never goes into a page
  RefPtr<Texture2D> target = Texture2D::createForTarget(8, 8);  // no pixels to copy
  EXPECT_FALSE(atlas.add(target.get()));
  EXPECT_EQ(atlas.getPageCount(), 1u);
}

TEST_F(AtlasPacking, APageKeepsPixelsForTheRowsItUsesAndAFullOneStartsAnother) {
  const int side = TextureAtlas::kMaxSide, box = side + 2 * kPad;
  const int perRow = TextureAtlas::kPageWidth / box;
  // The white block takes the top rows, so full-size shelves start below it.
  const int rows = (TextureAtlas::kPageHeight - TextureAtlas::kWhiteSide) / box;
  // Derived from the byte count, because getPixelsHigh() reports the full page height however few
  // rows are kept.
  auto keptRows = [](const Texture2D* page) {
    return static_cast<int>(page->getPixels().size() / (static_cast<size_t>(TextureAtlas::kPageWidth) * 4));
  };
  // Rounds up to a whole number of steps: if the step were 64, 65 rows would give 128 and 64 would
  // stay 64.
  auto stepped = [](int used) { return (used + TextureAtlas::kRowStep - 1) / TextureAtlas::kRowStep * TextureAtlas::kRowStep; };
  std::vector<RefPtr<Texture2D>> pictures;
  pictures.push_back(solid(side, side));
  ASSERT_TRUE(atlas.add(pictures.back().get()));
  Texture2D* page = pictures[0]->getAtlasPage();
  EXPECT_EQ(page->getPixelsHigh(), TextureAtlas::kPageHeight);  // always: coordinates in it never change
  EXPECT_EQ(keptRows(page), stepped(TextureAtlas::kWhiteSide + box));
  // One picture is already in, and the loop goes one past capacity. With 3 per row and 2 rows, it
  // would add indices 1 to 6: index 5 fills the page and index 6 opens the next.
  for (int i = 1; i < perRow * rows + 1; ++i) {
    pictures.push_back(solid(side, side));
    ASSERT_TRUE(atlas.add(pictures.back().get())) << i;
  }
  EXPECT_EQ(pictures[perRow * rows - 1]->getAtlasPage(), page);
  EXPECT_EQ(keptRows(page), stepped(TextureAtlas::kWhiteSide + rows * box));
  Texture2D* next = pictures.back()->getAtlasPage();
  ASSERT_NE(next, page);
  EXPECT_EQ(atlas.getPageCount(), 2u);
  EXPECT_EQ(keptRows(next), stepped(TextureAtlas::kWhiteSide + box));
  // The rows a page gained are marked for the next upload.
  EXPECT_EQ(next->gpuDirtyTop, TextureAtlas::kWhiteSide);
  // The bottom is exclusive and follows the box itself, not the rounded row count.
  EXPECT_EQ(next->gpuDirtyBottom, TextureAtlas::kWhiteSide + box);
}

TEST_F(AtlasPacking, PicturesOfSimilarHeightShareAShelf) {
  RefPtr<Texture2D> a = solid(10, 20), b = solid(10, 18), c = solid(10, 40), small = solid(3, 3);
  // The smallest goes in last, so the block's shelf must still accept pictures after other shelves
  // have opened.
  for (Texture2D* t : {a.get(), b.get(), c.get(), small.get()}) ASSERT_TRUE(atlas.add(t));
  EXPECT_EQ(a->getAtlasRect().origin.y, b->getAtlasRect().origin.y);
  EXPECT_NE(a->getAtlasRect().origin.y, c->getAtlasRect().origin.y);
  // A picture as small as the white block goes onto the block's own shelf.
  EXPECT_EQ(small->getAtlasRect().origin, Vec2(TextureAtlas::kWhiteSide + kPad, kPad));
}

TEST_F(AtlasPacking, DrawsBatchUnderThePageOnlyWhileSampledAsThePageIs) {
  RefPtr<Texture2D> picture = gradient(4, 4), alone = gradient(4, 4);
  ASSERT_TRUE(atlas.add(picture.get()));
  EXPECT_EQ(atlasBatchTexture(picture.get()), picture->getAtlasPage());
  EXPECT_EQ(atlasBatchTexture(alone.get()), alone.get());
  EXPECT_EQ(atlasBatchTexture(nullptr), nullptr);
  picture->setAliasTexParameters();
  EXPECT_EQ(atlasBatchTexture(picture.get()), picture.get());
  // Undoes the aliased sampling, so the next check fails to batch because of the wrap mode alone.
  picture->setAntiAliasTexParameters();
  TexParams repeat;
  // Repeating wraps at the edges of the whole texture, so within a page it could not tile just
  // this picture.
  repeat.wrapS = tex::REPEAT;
  picture->setTexParameters(repeat);
  EXPECT_EQ(atlasBatchTexture(picture.get()), picture.get());
}
