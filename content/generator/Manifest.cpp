/*
 * Reads the manifest line by line into pictures, sheets and glyph strips. The first word of a line
 * selects its fields; a line that fails a check is reported with its number and dropped, and
 * parsing continues. Frames are matched to their sheets only after the last line.
 */
#include "content/generator/Manifest.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace generator {

// The null ends the list for knownShape(). Each name has a branch in Canvas::paintShape(), which
// paints nothing for other names, so a new shape needs both.
const char* const kShapes[] = {"box", "circle", "ring", "burst", "gradient", "glow", "bar", "beam", nullptr};

namespace {

bool knownShape(const std::string& s) {
  for (int i = 0; kShapes[i]; ++i)
    if (s == kShapes[i]) return true;
  return false;
}

// The whole text must be a number from 1 to 4096: "12px", "0" and an empty string all fail and
// leave out untouched. A number too big for strtol comes back as its limit and fails the range
// check.
bool parseSize(const std::string& text, int* out) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end || v <= 0 || v > 4096) return false;
  *out = static_cast<int>(v);
  return true;
}

// Takes what is left of the line after the fields already read. Leading blanks go; inner and
// trailing ones stay.
std::string restOf(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  size_t a = rest.find_first_not_of(" \t");
  return a == std::string::npos ? std::string() : rest.substr(a);
}

}  // namespace

// Reads NAME=VALUE pairs parted by blanks, with quotes around values that contain blanks: a=1
// b="two words" gives a as 1 and b as two words. Pairs read before an error remain in out.
bool parseParams(const std::string& text, std::vector<Param>* out, std::string* why) {
  size_t i = 0;
  while (true) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) return true;
    size_t eq = text.find('=', i);
    size_t space = text.find_first_of(" \t", i);
    // The '=' must come after at least one character and before the next blank, so "a b=1" is
    // refused with 'a' in the message.
    if (eq == std::string::npos || eq == i || (space != std::string::npos && space < eq)) {
      *why = "parameter '" + text.substr(i, space == std::string::npos ? std::string::npos : space - i) +
             "' is not NAME=VALUE";
      return false;
    }
    Param p{text.substr(i, eq - i), ""};
    i = eq + 1;
    if (i < text.size() && text[i] == '"') {
      // There is no escape, so a quoted value ends at the very next quote.
      size_t close = text.find('"', i + 1);
      if (close == std::string::npos) {
        *why = "parameter " + p.name + " has no closing quote";
        return false;
      }
      p.value = text.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t end = text.find_first_of(" \t", i);
      p.value = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? text.size() : end;
    }
    out->push_back(p);
  }
}

bool parseColor(const std::string& text, Rgba* out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Checked up front because strtoul would take a sign or stop quietly at a wrong character.
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  unsigned long v = std::strtoul(text.c_str() + 1, nullptr, 16);
  // Six digits get an opaque alpha appended, so #102030 becomes 102030ff and both forms unpack
  // alike.
  if (text.size() == 7) v = (v << 8) | 0xFF;
  *out = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
  return true;
}

Manifest parseManifest(const std::string& text, std::vector<std::string>* errors) {
  Manifest m;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) { errors->push_back("line " + std::to_string(number) + ": " + why); };
  // Every file (and every frame of a sheet) is drawn by one line only: a
  // second line would silently replace the first one's picture.
  std::map<std::string, int> drawnBy;
  // A frame is keyed by sheet and name, so two sheets may each have a frame of the same name. The
  // map keeps the first line's number for the message. Callers claim only after their other
  // checks, so a rejected line does not block a later correct one.
  auto claim = [&](const std::string& sheet, const std::string& name) {
    const auto [it, fresh] = drawnBy.emplace(sheet.empty() ? name : sheet + ": " + name, number);
    if (!fresh) fail(name + " is drawn already by line " + std::to_string(it->second));
    return fresh;
  };
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so reported numbers match the file.
    ++number;
    size_t hash = line.find('#');
    // A colour is "#..." after a space; a comment is '#' at the start of the line.
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || (hash != std::string::npos && hash == first)) continue;
    // getline leaves the carriage return of a CRLF file, which would otherwise end up in the last
    // field or the label.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "picture" || kind == "frame") {
      PictureEntry e;
      std::string w, h, color;
      if (kind == "frame") in >> e.sheet;
      in >> e.name >> w >> h >> e.shape;
      // Missing fields leave empty strings, which parseSize() refuses, so short lines end up here
      // as well.
      if (e.name.empty() || !parseSize(w, &e.width) || !parseSize(h, &e.height)) {
        fail("needs a name, a width and a height (1 to 4096)");
        continue;
      }
      // A path in the shape's place makes this a vector entry: "art/hero.svg#hat" gives source
      // art/hero.svg and part hat. drawEntry() chooses the renderer by the non-empty source.
      if (e.shape.rfind("art/", 0) == 0) {
        size_t hash = e.shape.find('#');
        e.source = e.shape.substr(0, hash);
        if (hash != std::string::npos) e.part = e.shape.substr(hash + 1);
        e.shape.clear();
        e.label = "-";
        std::string why;
        if (e.source.size() < 8 || e.source.compare(e.source.size() - 4, 4, ".svg") != 0 ||
            (hash != std::string::npos && e.part.empty())) {
          fail("source '" + e.source + "' is not art/NAME.svg or art/NAME.svg#PART");
          continue;
        }
        if (!parseParams(restOf(in), &e.params, &why)) {
          fail(why);
          continue;
        }
        if (claim(e.sheet, e.name)) m.pictures.push_back(e);
        continue;
      }
      in >> color;
      if (!knownShape(e.shape)) {
        fail("unknown shape '" + e.shape + "'");
        continue;
      }
      if (!parseColor(color, &e.color)) {
        fail("colour '" + color + "' is not #rrggbb or #rrggbbaa");
        continue;
      }
      // The label is the rest of the line, so it may contain spaces.
      e.label = restOf(in);
      if (e.label.empty()) e.label = "-";  // a picture never shows its file name
      if (claim(e.sheet, e.name)) m.pictures.push_back(e);
    } else if (kind == "sheet") {
      SheetEntry e;
      in >> e.plist >> e.png;
      if (e.plist.empty() || e.png.empty()) {
        fail("a sheet needs its plist and its picture");
        continue;
      }
      m.sheets.push_back(e);
    } else if (kind == "glyphs") {
      // The characters are read as one word, so a strip cannot contain a space.
      GlyphsEntry e;
      std::string w, h, color;
      in >> e.name >> w >> h >> e.characters >> color;
      if (e.name.empty() || !parseSize(w, &e.glyphWidth) || !parseSize(h, &e.glyphHeight) ||
          e.characters.empty() || !parseColor(color, &e.color)) {
        fail("glyphs need a name, glyph width and height, the characters and a colour");
        continue;
      }
      // Strips share the names of standalone pictures, since both are written as files of their
      // own.
      if (claim("", e.name)) m.glyphs.push_back(e);
    } else {
      fail("unknown entry '" + kind + "'");
    }
  }
  // Checked after the loop because a sheet line may follow its frames.
  for (const PictureEntry& p : m.pictures) {
    if (p.sheet.empty()) continue;
    bool declared = false;
    for (const SheetEntry& s : m.sheets) declared = declared || s.plist == p.sheet;
    if (!declared) errors->push_back("frame " + p.name + " names sheet " + p.sheet + ", which no sheet line declares");
  }
  return m;
}

}  // namespace generator
