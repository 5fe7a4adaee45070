/*
 * Builds textures from straight-alpha pictures, solid colours or nothing at all, multiplying the
 * colours by alpha on the way in. It makes no GL upload: the pixels and parameters wait in the
 * object until the backend binds it.
 */
#include "engine/render/Texture2D.h"

#include <utility>

#include "engine/render/GpuRelease.h"
#include "engine/render/Image.h"

namespace engine {

Texture2D::Texture2D(int w, int h, std::vector<uint8_t> pixels, std::string label)
    : m_width(w), m_height(h), m_pixels(std::move(pixels)), m_label(std::move(label)) {}

Texture2D::~Texture2D() { gpu::release(gpu::Kind::Texture, m_name); }

Texture2D* Texture2D::createWithImage(const Image& image, const std::string& label) {
  // The product is taken in size_t, so large sides do not overflow int before the comparison.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return nullptr;
  std::vector<uint8_t> px = image.rgba;
  for (size_t i = 0; i < px.size(); i += 4) {
    unsigned a = px[i + 3];
    // Adding 127 rounds the division to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    px[i] = static_cast<uint8_t>((px[i] * a + 127) / 255);
    px[i + 1] = static_cast<uint8_t>((px[i + 1] * a + 127) / 255);
    px[i + 2] = static_cast<uint8_t>((px[i + 2] * a + 127) / 255);
  }
  auto* t = new Texture2D(image.width, image.height, std::move(px), label);
  t->autorelease();
  return t;
}

Texture2D* Texture2D::createSolid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                                  const std::string& label) {
  return createWithImage(Image::filled(width, height, r, g, b, a), label);
}

Texture2D* Texture2D::createForTarget(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // The empty pixel vector is how the backend knows there is nothing to upload.
  auto* t = new Texture2D(width, height, {}, "render target");
  t->autorelease();
  return t;
}

void Texture2D::setTexParameters(const TexParams& params) { m_params = params; }

// The wrap modes stay as they are.
void Texture2D::setAntiAliasTexParameters() {
  m_params.minFilter = tex::LINEAR;
  m_params.magFilter = tex::LINEAR;
}

void Texture2D::setAliasTexParameters() {
  m_params.minFilter = tex::NEAREST;
  m_params.magFilter = tex::NEAREST;
}

}  // namespace engine
