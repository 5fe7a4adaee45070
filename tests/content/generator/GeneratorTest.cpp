/*
 * Takes the generator from manifest text to files the engine can load. The first tests fix what
 * the parser keeps and which errors it reports, in order; the packing test works on made-up frames
 * without drawing. The last test writes a small pack into a temporary world's content folder and
 * reads it back through the engine's own caches, so it covers parsing, drawing, packing and file
 * formats in one go.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/generator/Generator.h"
#include "content/generator/Manifest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/text/FontResolver.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

using namespace generator;

// Good and bad lines are mixed to show that a bad line adds an error and parsing goes on. The
// comment in the first line counts too, so the line numbers in the errors are those of the text.
TEST(GeneratorManifest, ReadsEntriesAndReportsBadLinesByNumber) {
  std::vector<std::string> errors;
  Manifest m = parseManifest(
      "# comment\n"
      "picture ui/bar.png 200 20 bar #ff0000 HP bar\n"
      "sheet dragon.plist dragon.png\n"
      "frame dragon.plist head_f.png 64 48 circle #00ff0080\n"
      "glyphs num.png 10 20 /0123456789 #ffffff\n"
      "picture bad.png 0 20 box #ffffff\n"
      "picture odd.png 20 20 hexagon #ffffff\n"
      "picture pale.png 20 20 box white\n"
      "frame nosheet.plist x.png 8 8 box #ffffff\n"
      "sound boom.ogg\n"
      "picture drawn.png 20 10 art/button.svg#pressed caption=\"Two words\" size=3\n"
      "picture whole.png 20 10 art/sky.svg\n"
      "picture b.png 8 8 art/button.png\n"
      "picture c.png 8 8 art/button.svg#\n"
      "picture d.png 8 8 art/button.svg size\n"
      "picture e.png 8 8 art/button.svg caption=\"open\n",
      &errors);
  // The five are bar.png, head_f.png, x.png, drawn.png and whole.png. x.png is kept although its
  // sheet is unknown, which is why drawn.png has index 3.
  ASSERT_EQ(m.pictures.size(), 5u);
  EXPECT_EQ(m.pictures[0].label, "HP bar");
  EXPECT_EQ(m.pictures[1].sheet, "dragon.plist");
  EXPECT_EQ(m.pictures[1].label, "-") << "a picture never shows its file name";
  const PictureEntry& drawn = m.pictures[3];
  EXPECT_EQ(drawn.source, "art/button.svg");
  EXPECT_EQ(drawn.part, "pressed");
  // An entry drawn from an SVG source has no shape name.
  EXPECT_TRUE(drawn.shape.empty());
  ASSERT_EQ(drawn.params.size(), 2u);
  EXPECT_EQ(drawn.params[0].name, "caption");
  // The quotes group the words and are not part of the value.
  EXPECT_EQ(drawn.params[0].value, "Two words");
  EXPECT_EQ(drawn.params[1].value, "3");
  EXPECT_EQ(m.pictures[4].source, "art/sky.svg");
  EXPECT_TRUE(m.pictures[4].part.empty());
  // The last two of eight hex digits are the alpha: #00ff0080 gives 0x80.
  EXPECT_EQ(m.pictures[1].color.a, 0x80);
  ASSERT_EQ(m.glyphs.size(), 1u);
  // The slash is an ordinary character here, the first glyph of the strip.
  EXPECT_EQ(m.glyphs[0].characters, "/0123456789");
  std::vector<std::string> expected = {"line 6:",
                                       "line 7: unknown shape",
                                       "line 8: colour",
                                       "line 10: unknown entry",
                                       "line 13: source 'art/button.png'",
                                       "line 14: source 'art/button.svg'",
                                       "line 15: parameter 'size' is not NAME=VALUE",
                                       "line 16: parameter caption has no closing quote",
                                       "frame x.png names sheet nosheet.plist"};
  // The sizes have to agree before the loop, which indexes both lists together.
  ASSERT_EQ(errors.size(), expected.size());
  // Only the start of each message is compared, so the wording after it may change freely.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(errors[i].rfind(expected[i], 0), 0u) << errors[i];
}

TEST(GeneratorManifest, EachFileAndFrameIsDrawnByOneLineOnly) {
  std::vector<std::string> errors;
  Manifest m = parseManifest(
      "picture a.png 8 8 box #ffffff\n"
      "sheet s.plist s.png\n"
      "frame s.plist a.png 8 8 box #ffffff\n"  // a frame may share a file's name
      "glyphs n.png 8 8 0123 #ffffff\n"
      "picture a.png 16 16 box #ff0000\n"
      "frame s.plist a.png 4 4 box #ffffff\n"
      "glyphs a.png 8 8 01 #ffffff\n"
      "picture n.png 8 8 box #ffffff\n",
      &errors);
  ASSERT_EQ(m.pictures.size(), 2u);
  EXPECT_EQ(m.pictures[0].width, 8) << "the first line keeps the file";
  ASSERT_EQ(m.glyphs.size(), 1u);
  const std::vector<std::string> expected = {"line 5: a.png is drawn already by line 1",
                                             "line 6: a.png is drawn already by line 3",
                                             "line 7: a.png is drawn already by line 1",
                                             "line 8: n.png is drawn already by line 4"};
  EXPECT_EQ(errors, expected);
}

// Packs 40 frames of mixed sizes and compares every pair, so an overlap is found wherever the
// packer puts it.
TEST(GeneratorPacking, FramesNeverOverlapAndTheSheetIsAPowerOfTwo) {
  std::vector<PictureEntry> entries;
  for (int i = 0; i < 40; ++i) {
    PictureEntry e;
    e.sheet = "s.plist";
    e.name = "f" + std::to_string(i);
    // The product is taken before the remainder, so widths run from 10 to 59 and heights from 8 to
    // 47. Frame 17 is 11 wide and 47 high. The sizes are the same on every run.
    e.width = 10 + i * 3 % 50;
    e.height = 8 + i * 7 % 40;
    entries.push_back(e);
  }
  std::vector<const PictureEntry*> frames;
  // The pointers are taken only once the vector is complete, because a later push_back could move
  // the entries.
  for (const auto& e : entries) frames.push_back(&e);
  int w = 0, h = 0;
  auto placed = packFrames(frames, &w, &h);
  ASSERT_EQ(placed.size(), entries.size());
  // A power of two has a single bit set, so clearing its lowest set bit leaves nothing: 256 & 255
  // is 0, while 300 & 299 is 296.
  EXPECT_EQ(w & (w - 1), 0);
  EXPECT_EQ(h & (h - 1), 0);
  for (size_t i = 0; i < placed.size(); ++i) {
    const auto& a = placed[i];
    EXPECT_LE(a.x + a.entry->width, w);
    EXPECT_LE(a.y + a.entry->height, h);
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const auto& b = placed[j];
      // Two frames are apart when one ends at or before the other's start on either axis. Frames
      // that touch pass, so no gap is demanded.
      bool apart = a.x + a.entry->width <= b.x || b.x + b.entry->width <= a.x || a.y + a.entry->height <= b.y ||
                   b.y + b.entry->height <= a.y;
      EXPECT_TRUE(apart) << a.entry->name << " and " << b.entry->name;
    }
  }
}

// Writes into the world's content folder so that the engine's caches find the files by their plain
// relative names.
TEST(GeneratorOutput, TheEngineLoadsWhatItWrites) {
  testing_support::LogCapture logs;
  testing_support::HeadlessWorld world;
  std::vector<std::string> errors;
  Manifest m = parseManifest(
      "picture ex/ex1.jpg 64 64 burst #ffaa00\n"
      "sheet ui/hud.plist hud.png\n"
      "frame ui/hud.plist hp.png 100 20 bar #ff0000\n"
      "frame ui/hud.plist icon.png 32 32 ring #00ffff -\n"
      "glyphs num.png 12 16 /0123456789 #ffffff\n",
      &errors);
  Font font;
  ASSERT_TRUE(font.load(engine::kSystemFont));
  SvgRenderer art(testing_support::sourceContentDir(), engine::kSystemFont);
  EXPECT_EQ(generateAll(m, world.contentDir(), font, art, &errors), 5);
  EXPECT_TRUE(errors.empty());

  engine::Sprite* explosion = engine::Sprite::create("ex/ex1.jpg");
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->getContentSize(), engine::Size(64, 64));
  engine::Texture2D* digits = engine::TextureCache::instance().addImage("num.png");
  ASSERT_NE(digits, nullptr);
  // The strip holds one cell of 12 pixels for each of its 11 characters, side by side: 132 pixels.
  EXPECT_EQ(digits->getPixelsWide(), 12 * 11);
  ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("ui/hud.plist"));
  engine::SpriteFrame* hp = engine::SpriteFrameCache::instance().getSpriteFrameByName("hp.png");
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->getOriginalSize(), engine::Size(100, 20));
  // The manifest names the sheet's picture hud.png, yet the cache knows it as ui/hud.png: the
  // picture is taken from the plist's own folder.
  EXPECT_EQ(hp->getTexture(), engine::TextureCache::instance().getTextureForKey("ui/hud.png"));
  // The bar's middle is painted in its colour; a ring's centre is empty.
  const auto& px = hp->getTexture()->getPixels();
  int w = hp->getTexture()->getPixelsWide();
  auto alphaAt = [&](const engine::Rect& r, int dx, int dy) {
    // Turns a position inside the frame into the alpha byte of the whole sheet. For a frame at (2,
    // 3) in a sheet 128 wide, position (50, 10) is byte ((3 + 10) * 128 + 2 + 50) * 4 + 3 = 6867.
    return px[((static_cast<int>(r.origin.y) + dy) * w + static_cast<int>(r.origin.x) + dx) * 4 + 3];
  };
  EXPECT_EQ(alphaAt(hp->getRect(), 50, 10), 255);
  engine::SpriteFrame* icon = engine::SpriteFrameCache::instance().getSpriteFrameByName("icon.png");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(alphaAt(icon->getRect(), 16, 16), 0);
  // The caches are shared across the process, so they are emptied to keep these pictures out of
  // other tests.
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
}
