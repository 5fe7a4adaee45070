// The content pack's own manifest and vector sources: every picture draws at its size,
// parameters do what they say, text comes only from captions, and the built pack holds
// every frame in its sheet and every picture on the contact sheet.

#include <algorithm>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "content/generator/ContactSheet.h"
#include "content/generator/Generator.h"
#include "content/generator/SvgTemplate.h"
#include "engine/render/Image.h"
#include "engine/text/FontResolver.h"
#include "tests/support/ContentFolders.h"

using namespace generator;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that PNG bytes arrive unchanged on every platform. A file that cannot be
// opened gives an empty string rather than an error, so callers that need the file have to check
// for that.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path sourceDir() { return testing_support::sourceContentDir(); }

// Parsed on the first call and shared by all the tests in the process. Parse errors count as
// failures of the test that happens to call first, and the entries that did parse are still
// returned.
const Manifest& packManifest() {
  static Manifest m = [] {
    std::vector<std::string> errors;
    Manifest parsed = parseManifest(readFile(sourceDir() / "generator" / "manifest.txt"), &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return parsed;
  }();
  return m;
}

// One renderer serves all the tests. Its root is the content source folder because the manifest
// names its sources relative to it, as in art/dragon.svg.
SvgRenderer& packArt() {
  static SvgRenderer art(sourceDir().string(), engine::kSystemFont);
  return art;
}

const Font& font() {
  static Font f = [] {
    Font loaded;
    loaded.load(engine::kSystemFont);
    return loaded;
  }();
  return f;
}

// A picture boiled down to a few numbers, so that two drawings can be compared by area and colour
// without fixing exact pixels.
struct Look {
  int covered = 0;             // pixels more than faintly opaque
  double r = 0, g = 0, b = 0;  // mean colour of the covered pixels
  double brightness() const { return (r + g + b) / 3; }
};

// Sums the colours of the covered pixels and then divides by their number. Two covered pixels with
// red 200 and 100 give r = 150. Each covered pixel weighs the same, whatever its alpha.
Look look(const Canvas& c) {
  Look l;
  const auto& px = c.pixels();
  for (size_t i = 0; i < px.size(); i += 4) {
    // Alpha runs from 0 to 255; pixels at 16 or below are left out so that a faint fringe neither
    // adds to the area nor pulls the mean colour.
    if (px[i + 3] <= 16) continue;
    ++l.covered;
    l.r += px[i];
    l.g += px[i + 1];
    l.b += px[i + 2];
  }
  // An empty picture keeps its zeros, which avoids a division by zero.
  if (l.covered) l.r /= l.covered, l.g /= l.covered, l.b /= l.covered;
  return l;
}

// Draws one manifest line through the same parser and drawEntry call the whole pack uses. A line
// that gives no picture fails the test and returns an empty Look, so the caller can go on to its
// own comparison.
Look drawLine(const std::string& line) {
  std::vector<std::string> errors;
  Manifest m = parseManifest(line, &errors);
  EXPECT_TRUE(errors.empty() && m.pictures.size() == 1) << line;
  if (m.pictures.empty()) return Look();
  Canvas c(1, 1);
  std::string why;
  EXPECT_TRUE(drawEntry(m.pictures[0], font(), packArt(), &c, &why)) << why;
  return look(c);
}

// The file name without folders, cut at its first dot: ui/hp.png gives hp, and a.b.png gives a. A
// name without a dot comes back whole, because substr then runs to the end.
std::string stem(const std::string& name) {
  std::string file = fs::path(name).filename().string();
  return file.substr(0, file.find('.'));
}

}  // namespace

// The canvas starts at 1 by 1, so a matching size can only come from drawEntry. Only entries with
// an SVG source must also leave visible pixels; those drawn from a named shape are checked for
// size alone.
TEST(ContentArt, EveryEntryDrawsAtTheSizeItDeclares) {
  ASSERT_GT(packManifest().pictures.size(), 300u);
  for (const PictureEntry& e : packManifest().pictures) {
    Canvas c(1, 1);
    std::string why;
    ASSERT_TRUE(drawEntry(e, font(), packArt(), &c, &why)) << e.name << ": " << why;
    EXPECT_EQ(c.width(), e.width) << e.name;
    EXPECT_EQ(c.height(), e.height) << e.name;
    if (!e.source.empty()) {
      EXPECT_GT(look(c).covered, 0) << e.name << " draws nothing";
    }
  }
}

// Each case draws two manifest lines that differ in the parameters under test and passes both
// results to its own predicate. The margins demand a visible change: if the explosion's first
// frame covers 1000 pixels, its last must cover more than 1500.
TEST(ContentArt, AFamilysParametersChangeWhatTheyShould) {
  struct Case {
    const char* what;
    const char* a;
    const char* b;
    std::function<bool(const Look&, const Look&)> holds;
  } cases[] = {
      {"a dragon kind's colour: fire is red, ice is blue",
       "picture a.png 46 34 art/dragon.svg#head body=#d83a1c belly=#f4c04a fin=#f08a20",
       "picture b.png 46 34 art/dragon.svg#head body=#2c90d8 belly=#d8f4ff fin=#80e0ff",
       [](const Look& a, const Look& b) { return a.r > a.b + 40 && b.b > b.r + 40; }},
      {"a far claw is darker than a near one", "picture a.png 28 20 art/dragon.svg#claw",
       "picture b.png 28 20 art/dragon.svg#claw depth=0.3",
       [](const Look& a, const Look& b) { return b.brightness() < a.brightness() - 10; }},
      {"an explosion's later frame spreads wider and burns darker",
       "picture a.png 64 64 art/explosion.svg frame=1 frames=12", "picture b.png 64 64 art/explosion.svg frame=12 frames=12",
       [](const Look& a, const Look& b) { return b.covered > a.covered * 3 / 2 && b.brightness() < a.brightness(); }},
      {"a pressed button sinks darker than a normal one", "picture a.png 160 56 art/ui.svg#button colour=#c83828",
       "picture b.png 160 56 art/ui.svg#button colour=#c83828 state=1",
       [](const Look& a, const Look& b) { return b.brightness() < a.brightness() - 8; }},
      {"a focused button glows around its edge", "picture a.png 160 56 art/ui.svg#button colour=#c83828",
       "picture b.png 160 56 art/ui.svg#button colour=#c83828 state=2",
       [](const Look& a, const Look& b) { return b.covered > a.covered + 200; }},
      {"a ticked box shows its green tick", "picture a.png 48 48 art/ui.svg#check",
       "picture b.png 48 48 art/ui.svg#check ticked=1",
       [](const Look& a, const Look& b) { return b.g > a.g + 10; }},
      {"an awakened rider glows", "picture a.png 48 60 art/monkey.svg#rider", "picture b.png 48 60 art/monkey.svg#rider aura=1",
       [](const Look& a, const Look& b) { return b.covered > a.covered + 100; }},
      {"a stage's kind sets its sky: day is bright, night is dark", "picture a.png 64 40 art/scenery_far.svg kind=1",
       "picture b.png 64 40 art/scenery_far.svg kind=3",
       [](const Look& a, const Look& b) { return a.brightness() > b.brightness() + 60; }},
      {"a glow takes its colour", "picture a.png 32 32 art/glow.svg#soft colour=#ff2000",
       "picture b.png 32 32 art/glow.svg#soft colour=#0040ff",
       [](const Look& a, const Look& b) { return a.r > a.b + 60 && b.b > b.r + 60 && a.covered == b.covered; }},
  };
  // The message prints the area and mean colour of both drawings, so a failed predicate can be
  // judged without drawing them again.
  for (const Case& c : cases) {
    Look a = drawLine(c.a), b = drawLine(c.b);
    EXPECT_TRUE(c.holds(a, b)) << c.what << ": covered " << a.covered << "/" << b.covered << ", mean rgb " << a.r << ","
                               << a.g << "," << a.b << " / " << b.r << "," << b.g << "," << b.b;
  }
}

// Finds how much neighbouring columns differ inside each scenery picture and uses that as the
// limit for its edges. A layer rich in detail may therefore have a larger step at the join than a
// smooth one.
TEST(ContentArt, SceneryLayersJoinTheirOwnEdgesWithoutASeam) {
  int layers = 0;
  for (const PictureEntry& e : packManifest().pictures) {
    // rfind with position 0 tests whether the source starts with this prefix.
    if (e.source.rfind("art/scenery_", 0) != 0) continue;
    ++layers;
    Canvas c(1, 1);
    std::string why;
    ASSERT_TRUE(drawEntry(e, font(), packArt(), &c, &why)) << why;
    // Tiled, the last column meets the first: their step must be no larger than the
    // steps between neighbouring columns inside the picture.
    auto step = [&](int a, int b) {
      // Compares two columns over all four channels, alpha included, and returns the mean and the
      // largest difference. In a picture 2 pixels high there are 8 values; if just one differs, by
      // 16, the result is 2.0 and 16.
      long sum = 0;
      int worst = 0;
      for (int y = 0; y < c.height(); ++y)
        for (int k = 0; k < 4; ++k) {
          int d = std::abs(c.pixels()[(static_cast<size_t>(y) * c.width() + a) * 4 + k] -
                           c.pixels()[(static_cast<size_t>(y) * c.width() + b) * 4 + k]);
          sum += d;
          worst = std::max(worst, d);
        }
      return std::make_pair(static_cast<double>(sum) / (c.height() * 4), worst);
    };
    double inside = 0;
    int insideWorst = 0;
    // Samples every seventh pair, starting at columns 3 and 4. The bounds keep the first three and
    // last three columns out, so that a line drawn along an edge cannot raise the limit it is
    // measured against.
    for (int x = 3; x + 4 < c.width(); x += 7) {
      auto s = step(x, x + 1);
      // The limit is the largest step found, not the average one.
      inside = std::max(inside, s.first);
      insideWorst = std::max(insideWorst, s.second);
    }
    // The join itself, and each edge column against its neighbour (a line drawn along an edge).
    for (auto [a, b] : {std::make_pair(c.width() - 1, 0), std::make_pair(0, 1), std::make_pair(c.width() - 2, c.width() - 1)}) {
      auto s = step(a, b);
      // The allowances of 1.0 on the mean and 8 on the worst value leave room for rounding and for
      // steps the sampling passed over.
      EXPECT_LE(s.first, inside + 1.0) << e.name << ": columns " << a << " and " << b << " differ on average by " << s.first;
      EXPECT_LE(s.second, insideWorst + 8) << e.name << ": columns " << a << " and " << b << " differ by up to " << s.second;
    }
  }
  EXPECT_GE(layers, 12) << "every stage has a far, a middle and a near layer";
}

// Checks both places a text can come from: the text elements in the SVG sources, then the labels
// and caption values in the manifest.
TEST(ContentArt, TextComesOnlyFromCaptionsAndNeverNamesAFile) {
  int sources = 0;
  for (const auto& f : fs::directory_iterator(sourceDir() / "art")) {
    if (f.path().extension() != ".svg") continue;
    ++sources;
    std::string text = readFile(f.path());
    // The captions it declares: "caption", and "caption2" and on for a picture of several lines.
    std::vector<std::string> captions;
    // A caption is kept in the form the source uses it, so a parameter named caption2 becomes
    // ${caption2} and can be compared directly with the element's content.
    for (const Param& p : declaredParams(text))
      if (p.name.rfind("caption", 0) == 0) captions.push_back("${" + p.name + "}");
    // Each search starts one character after the last match, so every text element in the file is
    // visited.
    for (size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) {
      EXPECT_FALSE(captions.empty()) << f.path().filename() << " draws text but declares no caption";
      // The first '>' after the match ends the opening tag. For <text x="5">${caption}</text> the
      // part between is ${caption}, and it has to equal a declared caption exactly; extra words or
      // spaces around it fail.
      size_t open = text.find('>', at), close = text.find("</text>", at);
      ASSERT_NE(close, std::string::npos);
      const std::string shown = text.substr(open + 1, close - open - 1);
      EXPECT_NE(std::find(captions.begin(), captions.end(), shown), captions.end())
          << f.path().filename() << ": a text element shows only a caption, not " << shown;
    }
  }
  EXPECT_GE(sources, 3);
  for (const PictureEntry& e : packManifest().pictures) {
    std::vector<std::string> shown;
    // A label of "-" stands for no label, so there is nothing to check.
    if (e.label != "-") shown.push_back(e.label);
    for (const Param& p : e.params)
      if (p.name.rfind("caption", 0) == 0) shown.push_back(p.value);
    for (const std::string& s : shown) {
      // Both forms are refused: a picture named ui/hp.png may show neither hp.png nor hp.
      EXPECT_NE(s, fs::path(e.name).filename().string()) << e.name << " shows its file name";
      EXPECT_NE(s, stem(e.name)) << e.name << " shows its file name";
    }
  }
}

// Goes from the manifest to the built plist: each frame that belongs to a sheet must have a key
// there, followed by the size its manifest line declares.
TEST(ContentPack, EverySheetHoldsEveryFrameAtItsSize) {
  const fs::path built = testing_support::builtContentDir();
  for (const SheetEntry& s : packManifest().sheets) {
    std::string plist = readFile(built / s.plist);
    // An unreadable plist reads as empty, so this stops the test before the missing file shows up
    // as a missing frame.
    ASSERT_FALSE(plist.empty()) << s.plist;
    int frames = 0;
    for (const PictureEntry& p : packManifest().pictures) {
      if (p.sheet != s.plist) continue;
      ++frames;
      size_t at = plist.find("<key>" + p.name + "</key>");
      ASSERT_NE(at, std::string::npos) << s.plist << " lacks " << p.name;
      std::string size = "<key>sourceSize</key><string>{" + std::to_string(p.width) + "," + std::to_string(p.height) + "}";
      // Both searches start at the frame's key. Equal positions mean that the very next sourceSize
      // holds the expected size; looking for the size alone could match a later frame.
      EXPECT_EQ(plist.find(size, at), plist.find("<key>sourceSize</key>", at)) << p.name;
    }
    EXPECT_GT(frames, 0) << s.plist;
  }
}

// Decodes the built contact sheet, checks its grid against the number of manifest entries, and
// then looks in each cell for a picture and for its name.
TEST(ContentPack, TheContactSheetShowsEveryPictureWithItsName) {
  const fs::path built = testing_support::builtContentDir();
  std::string bytes = readFile(built / kContactSheet);
  engine::Image image;
  ASSERT_TRUE(image.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  const int count = static_cast<int>(packManifest().pictures.size() + packManifest().glyphs.size());
  // Rounds up so that a part-filled last row counts. With 10 columns, 41 cells would need (41 + 9)
  // / 10 = 5 rows.
  const int rows = (count + ContactSheet::kColumns - 1) / ContactSheet::kColumns;
  ASSERT_EQ(image.width, ContactSheet::kColumns * ContactSheet::kCellWidth);
  ASSERT_EQ(image.height, rows * ContactSheet::kCellHeight);
  auto px = [&](int x, int y) { return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4]; };
  for (int i = 0; i < count; ++i) {
    // Cells run left to right and then down. With 10 columns, cell 23 would sit in column 3 of row
    // 2, both counted from zero.
    int cx = i % ContactSheet::kColumns * ContactSheet::kCellWidth, cy = i / ContactSheet::kColumns * ContactSheet::kCellHeight;
    int picture = 0, letters = 0;
    for (int y = cy; y < cy + ContactSheet::kCellHeight; ++y)
      for (int x = cx; x < cx + ContactSheet::kCellWidth; ++x) {
        const uint8_t* p = px(x, y);
        // A pixel counts as backdrop when its three colours are equal and have one of these grey
        // values; anything else above the name strip counts as picture.
        bool backdrop = p[0] == p[1] && p[1] == p[2] && (p[0] == 96 || p[0] == 128 || p[0] == 32);
        // The lowest 18 rows of a cell hold the name. Bright pixels there count as letters, judged
        // by the red channel alone.
        if (y >= cy + ContactSheet::kCellHeight - 18)
          letters += p[0] > 150;
        else
          picture += !backdrop;
      }
    EXPECT_GT(picture, 0) << "cell " << i << " shows no picture";
    EXPECT_GT(letters, 10) << "cell " << i << " has no name";
  }
}
