// content-generator MANIFEST SOURCE_DIR OUT_DIR FONT.ttf
// Draws the pictures, glyph strips and sprite sheets the manifest lists into OUT_DIR, the
// drawn ones from the vector sources below SOURCE_DIR, and the contact sheet of them all.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "content/generator/Generator.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: content-generator MANIFEST SOURCE_DIR OUT_DIR FONT.ttf\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "content-generator: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  generator::Font font;
  if (!font.load(argv[4])) std::fprintf(stderr, "content-generator: font %s does not load; no labels\n", argv[4]);
  std::vector<std::string> errors;
  generator::Manifest manifest = generator::parseManifest(text.str(), &errors);
  generator::SvgRenderer art(argv[2], argv[4]);
  int written = generator::generateAll(manifest, argv[3], font, art, &errors);
  for (const std::string& e : errors) std::fprintf(stderr, "content-generator: %s: %s\n", argv[1], e.c_str());
  std::printf("content-generator: %d files in %s\n", written, argv[3]);
  return errors.empty() ? 0 : 1;
}
