#pragma once
// The generator's manifest: one entry a line, words separated by spaces,
// '#' starting a comment. See manifest.txt for the entry kinds.

#include <cstdint>
#include <string>
#include <vector>

namespace generator {

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// One parameter of a drawn picture, as the manifest line gives it.
struct Param {
  std::string name;
  std::string value;
};

struct PictureEntry {
  std::string sheet;  // empty: a picture file of its own; else the plist it is packed into
  std::string name;   // file name, or frame name in a sheet
  int width = 0;
  int height = 0;
  std::string shape;  // a flat shape; empty when the picture is drawn from a vector source
  Rgba color;
  std::string label;  // "-" for none
  std::string source;  // the vector source, relative to the content sources ("art/dragon.svg")
  std::string part;    // the source's element drawn alone (its id), or empty for the whole source
  std::vector<Param> params;
};

struct SheetEntry {
  std::string plist;
  std::string png;
};

struct GlyphsEntry {
  std::string name;
  int glyphWidth = 0;
  int glyphHeight = 0;
  std::string characters;
  Rgba color;
};

struct Manifest {
  std::vector<PictureEntry> pictures;
  std::vector<SheetEntry> sheets;
  std::vector<GlyphsEntry> glyphs;
};

// The words after a source: NAME=VALUE, a value with spaces in double quotes.
bool parseParams(const std::string& text, std::vector<Param>* out, std::string* why);
// Lines that do not parse are reported in errors ("line N: why") and skipped.
Manifest parseManifest(const std::string& text, std::vector<std::string>* errors);
bool parseColor(const std::string& text, Rgba* out);
extern const char* const kShapes[];

}  // namespace generator
