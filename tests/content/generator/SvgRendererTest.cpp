/*
 * Renders small SVG fixtures through manifest lines and checks the resulting pixels. The tests
 * cover stretching to the declared size, drawing a single part, straight alpha and captions, then
 * whole runs that must repeat byte for byte, and finally the messages for faulty sources. They
 * share one renderer, so what one test draws must not depend on the tests before it.
 */
#include <gtest/gtest.h>


#include "content/generator/Generator.h"
#include "engine/text/FontResolver.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/TempDir.h"

using namespace generator;

namespace {

// The sources under tests/content/generator/art.
SvgRenderer& fixtures() {
  // The root is the folder above art, because the manifest lines already begin their sources with
  // art/.
  static SvgRenderer art(testing_support::sourceTreeDir() + "/tests/content/generator",
                         engine::kSystemFont);
  return art;
}

// Parses a line that is expected to be good. errors.front() is evaluated only when the check
// fails, when there is at least one error to show. The entry is returned by value because the
// manifest ends with the call.
PictureEntry entry(const std::string& line) {
  std::vector<std::string> errors;
  Manifest m = parseManifest(line, &errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  return m.pictures.empty() ? PictureEntry() : m.pictures.front();
}

// Points at the four bytes of a pixel: red, green, blue and alpha. On a canvas 40 wide, (20, 10)
// starts at byte (10 * 40 + 20) * 4 = 1680. The pointer is good only while the canvas keeps its
// pixels.
const uint8_t* at(const Canvas& c, int x, int y) { return &c.pixels()[(static_cast<size_t>(y) * c.width() + x) * 4]; }

}  // namespace

TEST(SvgRenderer, ThePictureHasTheManifestsSizeAndAPartFillsItAlone) {
  Canvas whole(1, 1), left(1, 1);
  std::string why;
  ASSERT_TRUE(fixtures().render(entry("picture a.png 80 40 art/swatch.svg"), &whole, &why)) << why;
  ASSERT_EQ(whole.width(), 80);
  ASSERT_EQ(whole.height(), 40);
  EXPECT_EQ(at(whole, 10, 20)[0], 255);
  EXPECT_EQ(at(whole, 70, 20)[2], 255);
  // The left square stretched onto a wide picture: red from edge to edge, no blue.
  ASSERT_TRUE(fixtures().render(entry("picture b.png 30 10 art/swatch.svg#left fill=#00ff00"), &left, &why)) << why;
  ASSERT_EQ(left.width(), 30);
  // The first, middle and last columns of the 30; blue at the right end would mean the
  // neighbouring part was drawn too.
  for (int x : {0, 15, 29}) {
    EXPECT_EQ(at(left, x, 5)[1], 255) << x;
    EXPECT_EQ(at(left, x, 5)[2], 0) << x;
    EXPECT_EQ(at(left, x, 5)[3], 255) << x;
  }
}

// Half opacity would halve the stored colour if it stayed multiplied by alpha: red 255 would read
// about 128. Dividing it out again brings back 255.
TEST(SvgRenderer, HalfCoveredPixelsKeepTheirColourUnpremultiplied) {
  Canvas c(1, 1);
  std::string why;
  ASSERT_TRUE(fixtures().render(entry("picture a.png 40 20 art/swatch.svg#left fill=#ff8000 opacity=0.5"), &c, &why));
  const uint8_t* p = at(c, 20, 10);
  EXPECT_NEAR(p[3], 128, 1);
  EXPECT_EQ(p[0], 255) << "straight alpha: the colour is not darkened by its coverage";
  // Green 128 is stored as about 64 and scaled back up, so rounding can cost a step or two.
  EXPECT_NEAR(p[1], 128, 2);
}

TEST(SvgRenderer, ACaptionIsDrawnWithTheFontOnlyWhenGiven) {
  Canvas plain(1, 1), captioned(1, 1);
  std::string why;
  ASSERT_TRUE(fixtures().render(entry("picture a.png 80 40 art/swatch.svg"), &plain, &why));
  ASSERT_TRUE(fixtures().render(entry("picture a.png 80 40 art/swatch.svg caption=\"Go\""), &captioned, &why));
  int changed = 0;
  // Each comparison adds 1 when the green byte differs. Both canvases are 80 by 40, so the same
  // index is the same pixel.
  for (size_t i = 0; i < plain.pixels().size(); i += 4) changed += plain.pixels()[i + 1] != captioned.pixels()[i + 1];
  EXPECT_GT(changed, 40) << "the caption's letters are drawn";
}

// Runs the generator twice into separate folders with the same renderer. A difference would come
// from something outside the sources, such as a time, an unstable order or state left by the first
// run.
TEST(SvgRenderer, TheSameSourcesGiveTheSameBytes) {
  const char* manifest =
      "picture a.png 40 20 art/swatch.svg caption=\"Go\"\n"
      "sheet s.plist s.png\n"
      "frame s.plist b.png 16 16 art/swatch.svg#left opacity=0.5\n"
      "frame s.plist c.png 12 8 art/swatch.svg#right\n";
  Font font;
  ASSERT_TRUE(font.load(engine::kSystemFont));
  testing_support::TempDir first, second;
  for (const testing_support::TempDir* dir : {&first, &second}) {
    std::vector<std::string> errors;
    generateAll(parseManifest(manifest, &errors), dir->path(), font, fixtures(), &errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
  }
  for (const char* file : {"a.png", "s.png", "s.plist", kContactSheet}) {
    std::string a = first.read(file), b = second.read(file);
    // Two missing files would both read as empty and compare equal, so emptiness is ruled out
    // first.
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, b) << file << " differs between two runs";
  }
}

// The lines parse without error, since the parser does not open the sources; the fault appears
// only when the picture is rendered.
TEST(SvgRenderer, AFaultySourceNamesItselfAndGivesLibrsvgsMessage) {
  struct Case {
    const char* line;
    const char* why;
  } cases[] = {
      {"picture a.png 8 8 art/broken.svg", "art/broken.svg: does not parse: XML parse error"},
      {"picture a.png 8 8 art/missing.svg", "art/missing.svg: cannot read it"},
      {"picture a.png 8 8 art/swatch.svg#middle", "art/swatch.svg: has no element with id 'middle'"},
      {"picture a.png 8 8 art/swatch.svg colour=#fff", "art/swatch.svg: takes no parameter 'colour'"},
  };
  for (const Case& c : cases) {
    Canvas out(1, 1);
    std::string why;
    EXPECT_FALSE(fixtures().render(entry(c.line), &out, &why)) << c.line;
    // Only the start is compared, which leaves the rest of the library's message open.
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.line << " gave: " << why;
  }
  // And the whole run fails on it, naming the picture.
  testing_support::TempDir dir;
  std::vector<std::string> errors;
  Manifest m = parseManifest("picture ok.png 8 8 art/swatch.svg\npicture bad.png 8 8 art/broken.svg\n", &errors);
  Font font;
  ASSERT_TRUE(font.load(engine::kSystemFont));
  generateAll(m, dir.path(), font, fixtures(), &errors);
  // A single error shows that the manifest itself parsed and that the good picture raised none of
  // its own.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("bad.png: art/broken.svg: does not parse", 0), 0u) << errors[0];
}
