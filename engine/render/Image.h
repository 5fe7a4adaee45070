#pragma once
// A decoded picture: RGBA bytes, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // A picture of one colour.
  static Image filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // PNG or JPEG bytes; false (and an empty image) when they do not decode.
  bool decode(const uint8_t* data, size_t size);
  // The size of a PNG or JPEG picture read from its header alone; false when it is neither.
  static bool readSize(const uint8_t* data, size_t size, int* width, int* height);
  // Writes a PNG; false when the file cannot be written.
  bool savePng(const std::string& path) const;
};

}  // namespace engine
