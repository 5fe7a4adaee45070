#pragma once
// A headless world (whose renderer the tests read), and helpers that write
// fixture pictures and sheets into its content folder.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/headless/HeadlessRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/world/HeadlessWorld.h"

namespace drawing_test {

class DrawingWorld : public ::testing::Test {
 protected:
  DrawingWorld();
  ~DrawingWorld() override;

  // A picture of one colour in the content folder.
  void writePicture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  // A format-2 sheet: frames is the text inside the "frames" dictionary.
  void writeSheet(const std::string& plist, const std::string& png, const std::string& frames);
  // One frame entry for writeSheet.
  static std::string frame(const std::string& name, const std::string& rect, bool rotated = false,
                           const std::string& offset = "{0,0}", const std::string& sourceSize = "");

  testing_support::LogCapture logs;
  testing_support::HeadlessWorld world;
  engine::HeadlessRenderer& renderer = world.renderer();
};

}  // namespace drawing_test
