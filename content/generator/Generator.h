#pragma once
// Draws every picture, sheet and glyph strip of a manifest into a content folder.

#include <string>
#include <vector>

#include "content/generator/Canvas.h"
#include "content/generator/Manifest.h"

namespace generator {

// The placeholder art of one entry: its shape in its colour, an outline and its label.
Canvas drawPicture(const PictureEntry& entry, const Font& font);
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

// Writes everything below outDir; problems are added to errors. Returns the number of files written.
int generateAll(const Manifest& manifest, const std::string& outDir, const Font& font,
                std::vector<std::string>* errors);

}  // namespace generator
