/*
 * Writes the pictures and sprite sheets that the drawing tests load, placing them in the headless
 * world's content folder. Frame entries are built as text first and then passed, joined together,
 * to the function that wraps them in a whole sheet.
 */
#include "tests/engine/scene/drawing/DrawingWorld.h"

#include <filesystem>

#include "engine/render/Image.h"

namespace drawing_test {

DrawingWorld::DrawingWorld() = default;
DrawingWorld::~DrawingWorld() = default;

void DrawingWorld::writePicture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  engine::Image image = engine::Image::filled(w, h, r, g, b, a);
  std::string path = world.contentDir() + name;
  // Names may carry a folder, as in "ex/ex1.png", which must exist before the picture is saved.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(image.savePng(path));
}

std::string DrawingWorld::frame(const std::string& name, const std::string& rect, bool rotated,
                                const std::string& offset, const std::string& sourceSize) {
  // The arguments go into the XML unescaped, so they must not contain characters such as & or <.
  std::string s = "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
                  "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
                  (rotated ? "<true/>" : "<false/>");
  // An empty size leaves the key out altogether instead of writing an empty string.
  if (!sourceSize.empty()) s += "<key>sourceSize</key><string>" + sourceSize + "</string>";
  return s + "</dict>";
}

void DrawingWorld::writeSheet(const std::string& plist, const std::string& png, const std::string& frames) {
  world.writeContent(plist,
                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
                         "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                         "<key>textureFileName</key><string>" +
                         png + "</string></dict></dict></plist>");
}

}  // namespace drawing_test
