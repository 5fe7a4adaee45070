// content-generator MANIFEST OUT_DIR FONT.ttf
// Draws the placeholder pictures, glyph strips and sprite sheets the manifest lists into OUT_DIR.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "content/generator/Generator.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: content-generator MANIFEST OUT_DIR FONT.ttf\n");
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
  if (!font.load(argv[3])) std::fprintf(stderr, "content-generator: font %s does not load; no labels\n", argv[3]);
  std::vector<std::string> errors;
  generator::Manifest manifest = generator::parseManifest(text.str(), &errors);
  int written = generator::generateAll(manifest, argv[2], font, &errors);
  for (const std::string& e : errors) std::fprintf(stderr, "content-generator: %s: %s\n", argv[1], e.c_str());
  std::printf("content-generator: %d files in %s\n", written, argv[2]);
  return errors.empty() ? 0 : 1;
}
