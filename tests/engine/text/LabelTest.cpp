/*
 * Checks how text becomes a label's RGBA picture and how a LabelAtlas turns characters into
 * textured quads. The fixture puts a font into the content folder of a headless world, attaches a
 * recording renderer and runs a scene. Tests of drawing add a node to that scene, step the world
 * and read the recorded draws; the others read a label's size and pixels straight after creating
 * it. Font lookups depend on which files exist, so some tests add or remove font files and count
 * the log lines that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/director/DirectorRendering.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontResolver.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

using namespace engine;

namespace {

class Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(world.contentDir() + "fonts");
    // copy_file throws if the source is missing or the target exists, so each test has to start
    // with a content folder that lacks this font.
    std::filesystem::copy_file(kSystemFont, world.contentDir() + kBundledFont);
    attachRendererToDirector(&renderer);
    scene = Scene::create();
    world.run(scene);
  }
  void TearDown() override {
    // The renderer is declared after the world and so is destroyed before it; the director has to
    // let go of it first.
    attachRendererToDirector(nullptr);
    // The texture cache is shared by all tests, so a picture such as "num.png" would otherwise
    // stay in it for the next one.
    TextureCache::instance().removeAllTextures();
  }
  // Columns of the label's picture that hold any ink.
  static std::pair<int, int> inkColumns(const Label* label) {
    const Texture2D* t = label->getTexture();
    // Starting from w and -1 makes a picture without ink return {w, -1}, a range whose first
    // column lies after its last. The label must have a texture, as it is used unchecked.
    int w = t->getPixelsWide(), h = t->getPixelsHigh(), first = w, last = -1;
    // The fourth byte of each pixel is its alpha; anything above 0 counts, so faint edge pixels
    // widen the range too.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (t->getPixels()[(static_cast<size_t>(y) * w + x) * 4 + 3] > 0) first = std::min(first, x), last = std::max(last, x);
    return {first, last};
  }
  // Declared first, so it is built before the world and destroyed after it, and captures lines
  // from the world's own start and end.
  testing_support::LogCapture logs;
  testing_support::HeadlessWorld world;
  HeadlessRenderer renderer;
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(Labels, MarkerFeltAndUnknownNamesUseTheBundledFontWithOneLogLine) {
  EXPECT_EQ(resolveFontFile("Marker Felt"), world.contentDir() + kBundledFont);
  EXPECT_EQ(resolveFontFile("Comic Serif"), world.contentDir() + kBundledFont);
  EXPECT_EQ(resolveFontFile("Comic Serif"), world.contentDir() + kBundledFont);
  // Two lookups of the same unknown name, one line.
  EXPECT_EQ(logs.count("font Comic Serif is not bundled"), 1u);
  EXPECT_FALSE(logs.contains("Marker Felt"));
  // "Marker Felt" was resolved above, so the new answer shows that the file is looked for again
  // and not remembered.
  std::filesystem::remove(world.contentDir() + kBundledFont);
  EXPECT_EQ(resolveFontFile("Marker Felt"), std::string(kSystemFont));
  EXPECT_TRUE(logs.contains("using the system's"));
}

TEST_F(Labels, TextSetsTheContentSizeAndAnEmptyLabelIsValid) {
  Label* empty = Label::createWithSystemFont("", "Marker Felt", 20);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getContentSize(), Size(0, 0));
  scene->addChild(empty);
  world.step();
  EXPECT_TRUE(renderer.getDraws().empty());

  Label* shortText = Label::createWithSystemFont("i", "Marker Felt", 20);
  Label* longText = Label::createWithSystemFont("WWWW", "Marker Felt", 20);
  EXPECT_GT(longText->getContentSize().width, 4 * shortText->getContentSize().width);
  EXPECT_GE(longText->getContentSize().height, 20.f);
  Label* twoLines = Label::createWithSystemFont("WWWW\nW", "Marker Felt", 20);
  // Height grows with the number of lines, while the width is that of the widest line; the short
  // second line does not change it.
  EXPECT_NEAR(twoLines->getContentSize().height, 2 * longText->getContentSize().height, 1.0);
  EXPECT_FLOAT_EQ(twoLines->getContentSize().width, longText->getContentSize().width);
  // The size must follow the new string at once, with no frame in between. One "W" is about a
  // quarter of the four that twoLines still shows.
  longText->setString("W");
  EXPECT_LT(longText->getContentSize().width, twoLines->getContentSize().width / 2);
  scene->addChild(longText);
  world.step();
  // The empty label is still in the scene, so a single draw also shows that it adds none.
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  EXPECT_EQ(renderer.getDraws()[0].texture, longText->getTexture());
}

TEST_F(Labels, ABoxKeepsItsSizeAlignsAndWrapsTheText) {
  Label* left = Label::createWithSystemFont("ab", "Marker Felt", 20, Size(200, 60), TextHAlignment::LEFT,
                                            TextVAlignment::TOP);
  Label* right = Label::createWithSystemFont("ab", "Marker Felt", 20, Size(200, 60), TextHAlignment::RIGHT,
                                             TextVAlignment::TOP);
  EXPECT_EQ(left->getContentSize(), Size(200, 60));
  // The bounds leave "ab" 40 columns at either edge of the 200 wide box; centred text would fail
  // both.
  EXPECT_LT(inkColumns(left).second, 40);
  EXPECT_GT(inkColumns(right).first, 160);
  // A height of 0 fixes only the width: the text wraps at 80 and the height grows with the lines.
  Label* wrapped = Label::createWithSystemFont("word word word word word", "Marker Felt", 20, Size(80, 0));
  EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 80.f);
  EXPECT_GT(wrapped->getContentSize().height, 60.f);  // several lines
  EXPECT_LT(inkColumns(wrapped).second, 80);
}

TEST_F(Labels, OversizedTextIsCutToABoundedPicture) {
  // Both the 400 letters and the font size would pass the limit, so width and height are each put
  // to the test.
  Label* huge = Label::createWithSystemFont(std::string(400, 'W'), "Marker Felt", 100000);
  ASSERT_NE(huge, nullptr);
  EXPECT_LE(huge->getContentSize().width, 4096.f);
  EXPECT_LE(huge->getContentSize().height, 4096.f);
  EXPECT_TRUE(logs.contains("cut to at most 4096"));
  // An explicit box is cut as well, even though its text is tiny.
  Label* box = Label::createWithSystemFont("x", "Marker Felt", 12, Size(100000, 10));
  EXPECT_FLOAT_EQ(box->getContentSize().width, 4096.f);
}

TEST_F(Labels, ShadowAndTextColourArePaintedIntoThePicture) {
  Label* plain = Label::createWithSystemFont("O", "Marker Felt", 30);
  Label* shadowed = Label::createWithSystemFont("O", "Marker Felt", 30);
  shadowed->setTextColor(Color4B(255, 0, 0, 255));
  shadowed->enableShadow(Color4B(0, 0, 255, 255), Size(4, -4), 1);
  EXPECT_FLOAT_EQ(shadowed->getContentSize().width, plain->getContentSize().width + 10);  // (4 + 1) each side
  const Texture2D* t = shadowed->getTexture();
  bool red = false, blue = false;
  for (size_t i = 0; i < t->getPixels().size(); i += 4) {
    const uint8_t* p = &t->getPixels()[i];
    // Nearly opaque red with little blue can only be the text, as the shadow is blue. The limits
    // for the shadow are lower because its blur thins the colour.
    if (p[3] > 200 && p[0] > 200 && p[2] < 40) red = true;
    if (p[3] > 100 && p[2] > 100 && p[0] < 40) blue = true;
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(blue);
  // Removing the shadow must repaint the picture and give back the 10 pixels of margin.
  shadowed->disableShadow();
  EXPECT_FLOAT_EQ(shadowed->getContentSize().width, plain->getContentSize().width);
}

TEST_F(Labels, CharacterAtlasCellsFollowTheCharacterCodes) {
  Image digits = Image::filled(110, 20, 255, 255, 255, 255);  // 11 cells of 10 x 20: "/" then 0-9
  ASSERT_TRUE(digits.savePng(world.contentDir() + "num.png"));
  // A cell index is the character code minus that of the start character: '/' is 47, so '1' (49)
  // is cell 2 and '2' is cell 3.
  LabelAtlas* atlas = LabelAtlas::create("/12", "num.png", 10, 20, '/');
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getContentSize(), Size(30, 20));
  scene->addChild(atlas);
  world.step();
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  const auto& v = renderer.getDraws()[0].vertices;
  // Four vertices for each of the three characters, so v[4] starts the second quad and v[8] the
  // third.
  ASSERT_EQ(v.size(), 12u);
  // The sheet is drawn from its atlas page: cells lie at their place in it.
  const Texture2D* sheet = TextureCache::instance().getTextureForKey("num.png");
  ASSERT_NE(sheet->getAtlasPage(), nullptr);
  const float left = sheet->getAtlasRect().origin.x, pageWidth = sheet->getAtlasPage()->getPixelsWide();
  EXPECT_FLOAT_EQ(v[0].u, left / pageWidth);           // "/" is cell 0
  EXPECT_FLOAT_EQ(v[4].u, (left + 20.f) / pageWidth);  // "1" is cell 2
  EXPECT_FLOAT_EQ(v[8].x, 20.f);
  atlas->setString("9x9");  // "x" lies beyond the sheet: a gap
  world.step();
  // 'x' would be cell 120 - 47 = 73 of a sheet with 11, so it gets no quad and 8 vertices remain.
  // It still takes up its 10 pixels, which puts the second "9" at x = 20.
  EXPECT_EQ(renderer.getDraws()[0].vertexCount, 8u);
  EXPECT_FLOAT_EQ(renderer.getDraws()[0].vertices[4].x, 20.f);
  EXPECT_EQ(LabelAtlas::create("1", "none.png", 10, 20, '0'), nullptr);
  // A cell width of 0 cannot divide the sheet, so creation fails just as it does for a missing
  // picture.
  EXPECT_EQ(LabelAtlas::create("1", "num.png", 0, 20, '0'), nullptr);
}

namespace {

// Returns the pixels of a label that is never put in the scene, or an empty vector if no label was
// made.
std::vector<uint8_t> picture(const std::string& text) {
  Label* label = Label::createWithSystemFont(text, "Marker Felt", 20);
  return label ? label->getTexture()->getPixels() : std::vector<uint8_t>();
}

// Looks only at the alpha bytes, every fourth from index 3; an empty vector counts as not inked.
bool inked(const std::vector<uint8_t>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] > 0) return true;
  return false;
}

}  // namespace

TEST_F(Labels, CharactersTheLabelFontLacksComeFromTheBundledFallbackFont) {
  if (!std::filesystem::exists(kSystemCjkFont)) GTEST_SKIP() << kSystemCjkFont << " is not installed";
  std::filesystem::copy_file(kSystemCjkFont, world.contentDir() + kBundledCjkFont);
  EXPECT_EQ(resolveFallbackFontFile(), world.contentDir() + kBundledCjkFont);
  // U+0378 is in neither font: both fonts' answer is the label font's empty box.
  const std::vector<uint8_t> box = picture("\xCD\xB8"), back = picture("背"), view = picture("景");
  // Checked before the comparisons, because a blank picture would also differ from the box and let
  // them pass.
  ASSERT_TRUE(inked(back));
  ASSERT_TRUE(inked(view));
  EXPECT_NE(back, box) << "背 drew as the empty box";
  EXPECT_NE(view, box) << "景 drew as the empty box";
  EXPECT_NE(back, view);
  Label* caption = Label::createWithSystemFont("背景", "Marker Felt", 20);
  EXPECT_NEAR(caption->getContentSize().width, 40.f, 2.f) << "two full-width characters of 20 pixels";
  Label* mixed = Label::createWithSystemFont("ab背景", "Marker Felt", 20);
  Label* latin = Label::createWithSystemFont("ab", "Marker Felt", 20);
  // Each character keeps the advance of the font it came from, so the widths of the two runs
  // simply add up.
  EXPECT_FLOAT_EQ(mixed->getContentSize().width, latin->getContentSize().width + caption->getContentSize().width);
  EXPECT_FALSE(logs.contains("they draw as empty boxes"));
}

TEST_F(Labels, TheFallbackFontIsTheSystemsWhenNotBundledAndItsLackIsLoggedOnce) {
  // The fixture bundles only the label font, so this lookup has to fall through to the system's
  // file, where the machine has one.
  if (std::filesystem::exists(kSystemCjkFont)) {
    EXPECT_EQ(resolveFallbackFontFile(), std::string(kSystemCjkFont));
    EXPECT_EQ(logs.count(std::string("the content has no ") + kBundledCjkFont + "; using the system's"), 1u);
  }
  // Paths that exist nowhere make this half independent of the fonts installed; the repeated call
  // must not add a second log line.
  EXPECT_EQ(resolveFallbackFontFile("fonts/no-such.ttc", "/no/such/font.ttc"), std::nullopt);
  EXPECT_EQ(resolveFallbackFontFile("fonts/no-such.ttc", "/no/such/font.ttc"), std::nullopt);
  EXPECT_EQ(logs.count("no font for characters outside fonts/DejaVuSans.ttf (fonts/no-such.ttc or "
                       "/no/such/font.ttc): they draw as empty boxes"),
            1u);
}
