#pragma once
// Draws every picture, sheet and glyph strip of a manifest into a content folder.

#include <string>
#include <vector>

#include "content/generator/Canvas.h"
#include "content/generator/Manifest.h"
#include "content/generator/SvgRenderer.h"

namespace generator {

// A flat-shape entry: its shape in its colour, an outline and its label.
Canvas drawPicture(const PictureEntry& entry, const Font& font);
// Any entry: drawn from its vector source, or as its flat shape. False with why when the source fails.
bool drawEntry(const PictureEntry& entry, const Font& font, SvgRenderer& art, Canvas* out, std::string* why);
// A strip of equal cells, one per character, for character-atlas labels.
Canvas drawGlyphs(const GlyphsEntry& entry, const Font& font);

struct PackedFrame {
  const PictureEntry* entry;
  int x, y;
};
// Shelf packing with 2 pixels between frames; the sheet's size is a power of two each way.
std::vector<PackedFrame> packFrames(const std::vector<const PictureEntry*>& frames, int* sheetWidth,
                                    int* sheetHeight);
// The sprite sheet's property list (format 2), frames unrotated and untrimmed.
std::string sheetPlist(const std::vector<PackedFrame>& frames, const std::string& pngName, int width, int height);

// The review sheet's file, written below outDir beside the pack.
constexpr const char* kContactSheet = "contact-sheet.png";

// Writes everything below outDir, and the contact sheet of every picture, frame and glyph strip;
// problems are added to errors. Returns the number of files written.
int generateAll(const Manifest& manifest, const std::string& outDir, const Font& font, SvgRenderer& art,
                std::vector<std::string>* errors);

}  // namespace generator
