#include "engine/skeleton/SpineAtlas.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::spine::Atlas;

TEST(SpineAtlas, ReadsPagesAndRegions) {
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
  EXPECT_FLOAT_EQ(body->u2, 34.f / 128);
  EXPECT_FLOAT_EQ(body->v2, 20.f / 64);

  // A turned region spans its height across the page.
  const auto* arm = atlas->findRegion("arm");
  ASSERT_TRUE(arm);
  EXPECT_TRUE(arm->rotate);
  EXPECT_EQ(arm->originalWidth, 10);  // no "orig": the packed size
  EXPECT_FLOAT_EQ(arm->u2, 84.f / 128);
  EXPECT_FLOAT_EQ(arm->v2, 10.f / 64);

  const auto* glow = atlas->findRegion("glow");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->page, 1);
  EXPECT_FLOAT_EQ(glow->u2, 1.f);
  EXPECT_EQ(atlas->findRegion("missing"), nullptr);
}

TEST(SpineAtlas, RefusesMalformedTextWithALogLine) {
  const char* cases[] = {
      "",                                          // no page at all
      "size: 4,4\n",                               // a field before any page
      "a.png\nbody\n  xy: 1, 2\n",                 // page without size
      "a.png\nsize: 4,x\n",                        // size not a number
      "a.png\nsize: 0,4\n",                        // empty page
      "a.png\nsize: 4,4\nr\n  xy: 1\n",            // one number where two belong
      "a.png\nsize: 4,4\nr\n  rotate: sideways\n",  // unknown turn
      "a.png\nsize: 4,4\nr\n  size: 99999999999, 2\n",
  };
  for (const char* text : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(Atlas::parse(text, ""), nullptr) << text;
    EXPECT_TRUE(log.contains("atlas refused")) << text;
  }
}
