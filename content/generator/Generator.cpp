/*
 * Turns a parsed manifest into picture files, sprite sheets with their property lists, and a
 * contact sheet. generateAll() drives it: standalone pictures first, then glyph strips, then each
 * sheet, whose frames are gathered, placed by packFrames(), drawn and copied in before
 * sheetPlist() describes the same placement. A problem with one entry is added to the error list
 * and the run goes on with the next.
 */
#include "content/generator/Generator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "content/generator/ContactSheet.h"

// Private to this file, so the engine's own copy of the writer does not clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace generator {

namespace {

// Rounds up and leaves exact powers alone: 100 gives 128, 128 stays 128, and anything below 2
// gives 1.
int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The extension picks the format, and anything but .jpg or .jpeg is written as PNG. The comparison
// is case-sensitive.
bool writePicture(const Canvas& canvas, const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (endsWith(path, ".jpg") || endsWith(path, ".jpeg")) {
    // JPEG has no alpha: composite on black, as additive effects expect.
    std::vector<uint8_t> rgb(static_cast<size_t>(canvas.width()) * canvas.height() * 3);
    const auto& px = canvas.pixels();
    // i steps through RGBA and j through RGB. A channel of 200 at alpha 128 becomes 100.
    for (size_t i = 0, j = 0; i < px.size(); i += 4, j += 3)
      for (int k = 0; k < 3; ++k) rgb[j + k] = static_cast<uint8_t>(px[i + k] * px[i + 3] / 255);
    return stbi_write_jpg(path.c_str(), canvas.width(), canvas.height(), 3, rgb.data(), 90) != 0;
  }
  return stbi_write_png(path.c_str(), canvas.width(), canvas.height(), 4, canvas.pixels().data(),
                        canvas.width() * 4) != 0;
}

}  // namespace

Canvas drawPicture(const PictureEntry& e, const Font& font) {
  Canvas c(e.width, e.height);
  c.paintShape(e.shape, e.color);
  if (e.shape == "box" || e.shape == "gradient") c.outline(e.color);
  // A label of "-" means none, and pictures under 16 x 10 go without one.
  if (e.label != "-" && e.height >= 10 && e.width >= 16) {
    // A quarter of the height within 9 to 14 pixels: a picture 48 high gets 12. Canvas::text() may
    // shrink it further to fit the width.
    float size = std::clamp(e.height / 4.f, 9.f, 14.f);
    c.text(font, e.label, 1, 1, e.width - 2, e.height - 2, size, Rgba{255, 255, 255, 255});
  }
  return c;
}

// An entry with a source never falls back to its flat shape; the renderer's failure goes to the
// caller.
bool drawEntry(const PictureEntry& e, const Font& font, SvgRenderer& art, Canvas* out, std::string* why) {
  if (e.source.empty()) {
    *out = drawPicture(e, font);
    return true;
  }
  return art.render(e, out, why);
}

Canvas drawGlyphs(const GlyphsEntry& e, const Font& font) {
  int n = static_cast<int>(e.characters.size());
  Canvas c(e.glyphWidth * n, e.glyphHeight);
  for (int i = 0; i < n; ++i) {
    // Each byte of the string is one cell, so cell i starts at i times the glyph width.
    std::string ch(1, e.characters[i]);
    if (ch == "/") ch = "x";  // the sheets draw their first glyph as a times sign
    c.text(font, ch, i * e.glyphWidth, 0, e.glyphWidth, e.glyphHeight, e.glyphHeight * 0.9f, e.color);
  }
  return c;
}

std::vector<PackedFrame> packFrames(const std::vector<const PictureEntry*>& frames, int* sheetWidth,
                                    int* sheetHeight) {
  const int pad = 2;
  std::vector<const PictureEntry*> order(frames);
  // Tallest first, so the first frame on a shelf sets its height and little is wasted above the
  // rest. The stable sort keeps manifest order among equal heights, so the layout is repeatable.
  // The result comes back in this order, not the caller's.
  std::stable_sort(order.begin(), order.end(),
                   [](const PictureEntry* a, const PictureEntry* b) { return a->height > b->height; });
  long area = 0;
  int widest = 1;
  for (const PictureEntry* f : order) {
    area += static_cast<long>(f->width + pad) * (f->height + pad);
    widest = std::max(widest, f->width + pad);
  }
  // Aims at a roughly square sheet with a tenth to spare: a padded area of 10000 gives 110,
  // rounded up to 128. It is never narrower than the widest padded frame, so every frame fits on
  // an empty shelf.
  int width = nextPowerOfTwo(std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)) * 1.1)));
  std::vector<PackedFrame> placed;
  int x = 0, y = 0, shelf = 0;
  for (const PictureEntry* f : order) {
    // The frame would cross the right edge, so a new shelf starts below the tallest frame of this
    // one.
    if (x + f->width + pad > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    placed.push_back({f, x, y});
    x += f->width + pad;
    shelf = std::max(shelf, f->height + pad);
  }
  *sheetWidth = width;
  *sheetHeight = nextPowerOfTwo(std::max(1, y + shelf));
  return placed;
}

std::string sheetPlist(const std::vector<PackedFrame>& frames, const std::string& pngName, int width, int height) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (const PackedFrame& f : frames) {
    std::string w = std::to_string(f.entry->width), h = std::to_string(f.entry->height);
    out += "    <key>" + f.entry->name + "</key>\n    <dict>\n";
    // A 32 x 16 frame placed at (34, 0) reads {{34,0},{32,16}}.
    out += "      <key>frame</key><string>{{" + std::to_string(f.x) + "," + std::to_string(f.y) + "},{" + w + "," + h +
           "}}</string>\n";
    out += "      <key>offset</key><string>{0,0}</string>\n";
    out += "      <key>rotated</key><false/>\n";
    out += "      <key>sourceColorRect</key><string>{{0,0},{" + w + "," + h + "}}</string>\n";
    out += "      <key>sourceSize</key><string>{" + w + "," + h + "}</string>\n    </dict>\n";
  }
  out += "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n";
  out += "    <key>size</key><string>{" + std::to_string(width) + "," + std::to_string(height) + "}</string>\n";
  out += "    <key>textureFileName</key><string>" + pngName + "</string>\n  </dict>\n</dict>\n</plist>\n";
  return out;
}

int generateAll(const Manifest& manifest, const std::string& outDir, const Font& font, SvgRenderer& art,
                std::vector<std::string>* errors) {
  int written = 0;
  ContactSheet contact;
  // Only successful writes are counted; a failure is recorded under the entry's name.
  auto write = [&](const Canvas& c, const std::string& name) {
    if (writePicture(c, outDir + "/" + name))
      ++written;
    else
      errors->push_back("cannot write " + name);
  };
  auto draw = [&](const PictureEntry& p, Canvas* out) {
    std::string why;
    if (drawEntry(p, font, art, out, &why)) return true;
    errors->push_back(p.name + ": " + why);
    return false;
  };
  for (const PictureEntry& p : manifest.pictures) {
    Canvas c(1, 1);
    // Frames are skipped here and drawn with their sheet below. A picture that fails to draw is
    // neither written nor added to the contact sheet.
    if (!p.sheet.empty() || !draw(p, &c)) continue;
    write(c, p.name);
    contact.add(p.name, c);
  }
  for (const GlyphsEntry& g : manifest.glyphs) {
    Canvas c = drawGlyphs(g, font);
    write(c, g.name);
    contact.add(g.name, c);
  }
  for (const SheetEntry& s : manifest.sheets) {
    std::vector<const PictureEntry*> frames;
    // These pointers, and those in the packed frames, point into the manifest, which has to
    // outlive them unchanged.
    for (const PictureEntry& p : manifest.pictures)
      if (p.sheet == s.plist) frames.push_back(&p);
    if (frames.empty()) {
      errors->push_back("sheet " + s.plist + " has no frames");
      continue;
    }
    int w = 0, h = 0;
    std::vector<PackedFrame> placed = packFrames(frames, &w, &h);
    Canvas sheet(w, h);
    for (const PackedFrame& f : placed) {
      Canvas c(1, 1);
      // The failed frame's rectangle stays clear in the sheet, and draw has already recorded why.
      if (!draw(*f.entry, &c)) continue;
      sheet.blit(c, f.x, f.y);
      contact.add(s.plist + ": " + f.entry->name, c);
    }
    // The picture goes beside its property list: "ui/main.plist" with "main.png" is written to
    // "ui/main.png", while the list itself names just "main.png".
    std::string folder = s.plist.rfind('/') == std::string::npos ? "" : s.plist.substr(0, s.plist.rfind('/') + 1);
    write(sheet, folder + s.png);
    std::string plistPath = outDir + "/" + s.plist;
    std::filesystem::create_directories(std::filesystem::path(plistPath).parent_path());
    std::ofstream out(plistPath, std::ios::binary);
    out << sheetPlist(placed, s.png, w, h);
    if (out.good())
      ++written;
    else
      errors->push_back("cannot write " + s.plist);
  }
  // Comes last, once every picture, strip and frame has been added, and counts as a written file
  // too.
  write(contact.draw(font), kContactSheet);
  return written;
}

}  // namespace generator
