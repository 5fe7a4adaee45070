/*
 * Converts between PNG or JPEG bytes and an RGBA array with the stb libraries, whose code is
 * compiled into this source by the IMPLEMENTATION macros. A filled or decoded image holds width *
 * height * 4 bytes, and savePng relies on that.
 */
#include "engine/render/Image.h"

#include <climits>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

Image Image::filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  Image image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  // The cast makes the product a size_t; in int a large picture could overflow.
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = r;
    image.rgba[i + 1] = g;
    image.rgba[i + 2] = b;
    image.rgba[i + 3] = a;
  }
  return image;
}

bool Image::decode(const uint8_t* data, size_t size) {
  // Emptied before any check, so a failed decode does not leave the previous picture behind.
  width = height = 0;
  rgba.clear();
  // stb takes the length as an int, so a larger size would be cut by the cast.
  if (!data || size == 0 || size > INT_MAX) return false;
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count and
  // is not needed.
  unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (!pixels) return false;
  width = w;
  height = h;
  rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return true;
}

bool Image::readSize(const uint8_t* data, size_t size, int* width, int* height) {
  if (!data || size == 0 || size > INT_MAX) return false;
  int channels = 0;
  // The sizes are read only after the header was understood; both pointers must be valid.
  return stbi_info_from_memory(data, static_cast<int>(size), width, height, &channels) != 0 && *width > 0 &&
         *height > 0;
}

bool Image::savePng(const std::string& path) const {
  // The members are public and may disagree; a short rgba would make the writer read past its end.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine
