/*
 * Checks how atlas text turns into pages and regions with texture coordinates, and that bad text
 * gives null and a log line. The parsing tests pass text and a folder prefix directly, with a
 * callback standing in for the picture when a page states no size. The last test goes through real
 * files in a temporary folder, for which it switches the shared content root and puts it back.
 * Coordinates are pixels divided by the size of the region's own page, so a wrong page or page
 * size shows up in them.
 */
#include "engine/skeleton/SpineAtlas.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::spine::Atlas;

TEST(SpineAtlas, ReadsPagesAndRegions) {
  // The blank line before "fx.png" ends the first page, so that name opens a new page instead of a
  // region; the blank line at the top is skipped.
  const char* text =
      "\n"
      "hero.png\n"
      "size: 128,64\n"
      "format: RGBA8888\n"
      "filter: Linear,Linear\n"
      "repeat: none\n"
      "body\n"
      "  rotate: false\n"
      "  xy: 2, 4\n"
      "  size: 32, 16\n"
      "  orig: 40, 20\n"
      "  offset: 3, 1\n"
      "  index: -1\n"
      "arm\n"
      "  rotate: true\n"
      "  xy: 64, 0\n"
      "  size: 10, 20\n"
      "\n"
      "fx.png\n"
      "size: 16,16\n"
      "glow\n"
      "  bounds: 0, 0, 16, 16\n";
  auto atlas = Atlas::parse(text, "bead/");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->pages().size(), 2u);
  EXPECT_EQ(atlas->pages()[0].path, "bead/hero.png");
  EXPECT_EQ(atlas->pages()[1].width, 16);

  const auto* body = atlas->findRegion("body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->page, 0);
  EXPECT_EQ(body->originalWidth, 40);
  EXPECT_FLOAT_EQ(body->offsetX, 3.f);
  EXPECT_FLOAT_EQ(body->u, 2.f / 128);
  EXPECT_FLOAT_EQ(body->v, 4.f / 64);
  // Right edge 2 + 32 = 34, bottom edge 4 + 16 = 20: the packed size counts here, not "orig".
  EXPECT_FLOAT_EQ(body->u2, 34.f / 128);
  EXPECT_FLOAT_EQ(body->v2, 20.f / 64);

  // A turned region spans its height across the page.
  const auto* arm = atlas->findRegion("arm");
  ASSERT_TRUE(arm);
  EXPECT_TRUE(arm->rotate);
  EXPECT_EQ(arm->originalWidth, 10);  // no "orig": the packed size
  // Width and height swap on the page: 64 + 20 = 84 across and 0 + 10 = 10 down.
  EXPECT_FLOAT_EQ(arm->u2, 84.f / 128);
  EXPECT_FLOAT_EQ(arm->v2, 10.f / 64);

  const auto* glow = atlas->findRegion("glow");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->page, 1);
  // "bounds" holds position and size in one field, and the divisor is the second page's 16, not
  // 128.
  EXPECT_FLOAT_EQ(glow->u2, 1.f);
  EXPECT_EQ(atlas->findRegion("missing"), nullptr);
}

TEST(SpineAtlas, RefusesMalformedTextWithALogLine) {
  const char* cases[] = {
      "",                                          // no page at all
      "size: 4,4\n",                               // a field before any page
      "a.png\nbody\n  xy: 1, 2\n",                 // page without size, nothing to read its picture
      "a.png\nsize: 4,x\n",                        // size not a number
      "a.png\nsize: 0,4\n",                        // empty page
      "a.png\nsize: 4,4\nr\n  xy: 1\n",            // one number where two belong
      "a.png\nsize: 4,4\nr\n  rotate: sideways\n",  // unknown turn
      "a.png\nsize: 4,4\nr\n  size: 99999999999, 2\n",
  };
  for (const char* text : cases) {
    // Captured afresh for each text, so the line logged for one case cannot satisfy the next.
    testing_support::LogCapture log;
    EXPECT_EQ(Atlas::parse(text, ""), nullptr) << text;
    EXPECT_TRUE(log.contains("atlas refused")) << text;
  }
}

TEST(SpineAtlas, APageWithoutASizeTakesItFromItsPicture) {
  const char* text = "old.png\nformat: RGBA8888\nbody\n  xy: 8, 4\n  size: 16, 8\n";
  std::string asked;
  auto atlas = Atlas::parse(text, "figures/", [&](const std::string& path, int* w, int* h) {
    asked = path;
    *w = 64;
    *h = 32;
    return true;
  });
  ASSERT_TRUE(atlas);
  // The callback gets the path with the folder already in front.
  EXPECT_EQ(asked, "figures/old.png");
  EXPECT_EQ(atlas->pages()[0].width, 64);
  // 8 + 16 = 24 and 4 + 8 = 12, over the 64 x 32 that the callback reported.
  EXPECT_FLOAT_EQ(atlas->findRegion("body")->u2, 24.f / 64);
  EXPECT_FLOAT_EQ(atlas->findRegion("body")->v2, 12.f / 32);

  // A picture that cannot be read leaves the page without a size.
  testing_support::LogCapture log;
  EXPECT_EQ(Atlas::parse(text, "", [](const std::string&, int*, int*) { return false; }), nullptr);
  EXPECT_TRUE(log.contains("has no size"));
}

TEST(SpineAtlas, LoadReadsTheSizeFromThePictureFile) {
  testing_support::TempDir dir;
  ASSERT_TRUE(engine::Image::filled(48, 24, 255, 255, 255, 255).savePng(dir.path() + "old.png"));
  dir.write("old.atlas", "\nold.png\nformat: RGBA8888\nfilter: Linear,Linear\nbody\n  xy: 0, 0\n  size: 12, 6\n");
  dir.write("broken.atlas", "\nbroken.png\nbody\n  xy: 0, 0\n  size: 12, 6\n");
  // The picture exists but cannot be decoded, which is a different failure from a missing file.
  dir.write("broken.png", "not a picture");
  engine::FileUtils& files = engine::FileUtils::instance();
  std::string before = files.getContentRoot();
  files.setContentRoot(dir.path());
  auto atlas = Atlas::load("old.atlas");
  // Capturing starts after the good load, so only the broken one can supply the line checked
  // below.
  testing_support::LogCapture log;
  auto broken = Atlas::load("broken.atlas");
  // Restored before the first ASSERT that follows, because a failing ASSERT leaves the test at
  // once and later tests would inherit the temporary root.
  files.setContentRoot(before);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->pages()[0].width, 48);
  EXPECT_EQ(atlas->pages()[0].height, 24);
  EXPECT_FLOAT_EQ(atlas->findRegion("body")->u2, 0.25f);
  EXPECT_EQ(broken, nullptr);
  EXPECT_TRUE(log.contains("broken.atlas"));
}
