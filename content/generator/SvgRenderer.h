#pragma once
// Rasterises the manifest's vector sources with librsvg at the sizes the manifest gives.

#include <map>
#include <string>

#include "content/generator/Canvas.h"
#include "content/generator/Manifest.h"

namespace generator {

class SvgRenderer {
 public:
  // sourceDir holds the sources the manifest names ("art/dragon.svg"); the font is the
  // only one text in a source is drawn with, so the pictures do not depend on the machine's fonts.
  SvgRenderer(std::string sourceDir, const std::string& fontPath);

  // Draws the entry's source (or its part alone, fitted to the picture) with its parameters.
  // Fails with why naming the source and giving librsvg's message.
  bool render(const PictureEntry& entry, Canvas* out, std::string* why);

 private:
  bool source(const std::string& name, const std::string** text, std::string* why);

  std::string m_sourceDir;
  std::map<std::string, std::string> m_sources;
};

}  // namespace generator
