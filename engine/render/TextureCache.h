#pragma once
// Pictures loaded once by file name. A missing or undecodable picture is logged
// once and gives null; callers that must draw something use the placeholder.
// Small pictures are packed into shared atlas pages as they load, so they
// batch with each other (TextureAtlas.h).

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache& instance();

  // The texture of a PNG or JPEG file found through the file utilities, or null.
  Texture2D* addImage(const std::string& file);
  Texture2D* getTextureForKey(const std::string& file) const;
  // Keeps a texture made elsewhere under a name (generated pictures, tests).
  void addTexture(const std::string& key, Texture2D* texture);
  void removeTextureForKey(const std::string& file);
  // A 32 x 32 magenta and black checkerboard, for pictures that are missing.
  Texture2D* getPlaceholder();
  // A 2 x 2 opaque white texture, for untextured drawing through the textured program.
  Texture2D* getWhite();
  // Forgets every texture and every missing name (tests, shutdown).
  void removeAllTextures();

 private:
  std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
  std::unordered_set<std::string> m_missing;
  RefPtr<Texture2D> m_placeholder;
  RefPtr<Texture2D> m_white;
  TextureAtlas m_atlas;
};

}  // namespace engine
