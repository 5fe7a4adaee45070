#pragma once
// A picture ready for drawing. Pixels are kept premultiplied by their alpha;
// the GL backend uploads them on first use (headless runs never do). Sizes are
// in pixels, and one pixel is one design point.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

struct Image;

namespace tex {
constexpr uint32_t NEAREST = 0x2600;
constexpr uint32_t LINEAR = 0x2601;
constexpr uint32_t REPEAT = 0x2901;
constexpr uint32_t CLAMP_TO_EDGE = 0x812F;
constexpr uint32_t MIRRORED_REPEAT = 0x8370;
}  // namespace tex

struct TexParams {
  uint32_t minFilter = tex::LINEAR;
  uint32_t magFilter = tex::LINEAR;
  uint32_t wrapS = tex::CLAMP_TO_EDGE;
  uint32_t wrapT = tex::CLAMP_TO_EDGE;
  bool operator==(const TexParams& o) const {
    return minFilter == o.minFilter && magFilter == o.magFilter && wrapS == o.wrapS && wrapT == o.wrapT;
  }
};

class Texture2D : public Ref {
 public:
  // Autoreleased; straight-alpha RGBA is premultiplied here. Null for an empty image.
  static Texture2D* createWithImage(const Image& image, const std::string& label);
  // A texture of a solid colour (placeholders, untextured drawing).
  static Texture2D* createSolid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                                const std::string& label);
  // A texture without pixels of its own, filled by the GPU (render targets).
  static Texture2D* createForTarget(int width, int height);

  int getPixelsWide() const { return m_width; }
  int getPixelsHigh() const { return m_height; }
  Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
  bool hasPremultipliedAlpha() const { return true; }
  const std::string& getLabel() const { return m_label; }

  void setTexParameters(const TexParams& params);
  const TexParams& getTexParameters() const { return m_params; }
  void setAntiAliasTexParameters();  // linear filtering
  void setAliasTexParameters();      // nearest filtering
  // The GL texture name; 0 until the GL backend has uploaded it.
  uint32_t getName() const { return m_name; }
  // Premultiplied RGBA rows from the top (empty for target textures; for an
  // atlas page, the rows in use only).
  const std::vector<uint8_t>& getPixels() const { return m_pixels; }
  // The shared page the texture cache packed this picture into, or null
  // (TextureAtlas.h); its rectangle there in pixels, padding left out.
  Texture2D* getAtlasPage() const { return m_atlasPage.get(); }
  const Rect& getAtlasRect() const { return m_atlasRect; }
  bool isAtlasPage() const { return m_isAtlasPage; }

  // Backend state: the GL name, the parameters it was last given, whether the
  // uploaded copy was stretched to a power of two for repeating.
  void setGpuName(uint32_t name) { m_name = name; }
  TexParams gpuParams;
  bool gpuParamsValid = false;
  bool gpuPowerOfTwo = false;
  // Rows changed since the last upload, [top, bottom): an atlas page gains
  // pictures after it was uploaded.
  int gpuDirtyTop = 0, gpuDirtyBottom = 0;

 private:
  friend class TextureAtlas;
  Texture2D(int w, int h, std::vector<uint8_t> pixels, std::string label);
  ~Texture2D() override;

  int m_width;
  int m_height;
  std::vector<uint8_t> m_pixels;
  std::string m_label;
  TexParams m_params;
  uint32_t m_name = 0;
  RefPtr<Texture2D> m_atlasPage;
  Rect m_atlasRect;
  bool m_isAtlasPage = false;
};

}  // namespace engine
