/*
 * Loads pictures by file name, keeps them in a map and offers each new one to the atlas. The map
 * holds a reference to each texture, and names that failed are kept apart, so neither is read from
 * disk again until it is removed or everything is cleared.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

Texture2D* TextureCache::addImage(const std::string& file) {
  auto it = m_textures.find(file);
  if (it != m_textures.end()) return it->second.get();
  if (file.empty() || m_missing.count(file)) return nullptr;
  auto data = FileUtils::instance().getDataFromFile(file);
  Image image;
  if (!data || !image.decode(data->data(), data->size())) {
    log("RENDER", "picture %s %s", file.c_str(), data ? "does not decode" : "is missing");
    m_missing.insert(file);
    return nullptr;
  }
  Texture2D* texture = Texture2D::createWithImage(image, file);
  // The result does not matter: a picture the atlas refuses is simply drawn from its own texture.
  m_atlas.add(texture);
  m_textures[file] = texture;
  return texture;
}

// Only looks the name up; it never loads the file.
Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
  auto it = m_textures.find(file);
  return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
  if (texture) m_textures[key] = texture;
}

void TextureCache::removeTextureForKey(const std::string& file) { m_textures.erase(file); }

Texture2D* TextureCache::getPlaceholder() {
  if (!m_placeholder) {
    Image image;
    image.width = image.height = 32;
    image.rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Squares of 8 pixels alternate: x = 8, y = 0 gives 1, black; x = 8, y = 8 gives 2,
        // magenta.
        bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
        uint8_t* p = &image.rgba[(y * 32 + x) * 4];
        p[0] = magenta ? 255 : 0;
        p[1] = 0;
        p[2] = magenta ? 255 : 0;
        p[3] = 255;
      }
    }
    m_placeholder = Texture2D::createWithImage(image, "placeholder");
  }
  return m_placeholder.get();
}

Texture2D* TextureCache::getWhite() {
  if (!m_white) m_white = Texture2D::createSolid(2, 2, 255, 255, 255, 255, "white");
  return m_white.get();
}

// The placeholder and the white texture stay, as neither depends on a file.
void TextureCache::removeAllTextures() {
  m_textures.clear();
  m_missing.clear();
  m_atlas.clear();
}

}  // namespace engine
