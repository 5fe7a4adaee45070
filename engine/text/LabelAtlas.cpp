/*
 * Shows a string as a row of quads cut from a grid of equal cells in one texture. create and
 * setString store the text and call rebuild, which makes the vertices and indices; draw only
 * recolours them and queues the command.
 */
#include "engine/text/LabelAtlas.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
  Texture2D* texture = TextureCache::instance().addImage(charMapFile);
  // rebuild divides by the cell size and dereferences the texture, so bad values must be turned
  // away before it runs.
  if (!texture || itemWidth <= 0 || itemHeight <= 0) return nullptr;
  return engine::createWith<LabelAtlas>([&](LabelAtlas& l) {
    if (!l.init()) return false;
    l.m_texture = texture;
    l.m_itemWidth = itemWidth;
    l.m_itemHeight = itemHeight;
    l.m_startChar = startCharMap;
    l.m_text = text;
    l.rebuild();
    return true;
  });
}

void LabelAtlas::setString(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  rebuild();
}

void LabelAtlas::rebuild() {
  m_vertices.clear();
  m_indices.clear();
  const float tw = static_cast<float>(m_texture->getPixelsWide()), th = static_cast<float>(m_texture->getPixelsHigh());
  const int columns = m_texture->getPixelsWide() / m_itemWidth;
  const int rows = m_texture->getPixelsHigh() / m_itemHeight;
  const float w = static_cast<float>(m_itemWidth), h = static_cast<float>(m_itemHeight);
  // Room for every character of the text, within what one draw call holds.
  size_t count = std::min(m_text.size(), static_cast<size_t>(Renderer::kMaxBatchVertices / 4));
  for (size_t i = 0; i < count; ++i) {
    // The cast keeps bytes above 127 from turning negative. With a first character of 48 ('0'),
    // '7' (55) gives cell 7.
    int cell = static_cast<unsigned char>(m_text[i]) - m_startChar;
    // A skipped character still takes up its width, because x comes from i and not from the quads
    // made so far.
    if (cell < 0 || columns <= 0 || cell >= columns * rows) continue;
    // In a sheet of 10 columns, cell 12 is column 2 of row 1.
    float u0 = (cell % columns) * w / tw, v0 = (cell / columns) * h / th;
    float u1 = u0 + w / tw, v1 = v0 + h / th;
    float x = static_cast<float>(i) * w;
    auto base = static_cast<uint16_t>(m_vertices.size());
    Color4B white(255, 255, 255, 255);
    // The lower corners take v1, the cell's bottom edge, because y grows up while the sheet's rows
    // count down.
    m_vertices.push_back({x, 0, 0, white, u0, v1});
    m_vertices.push_back({x + w, 0, 0, white, u1, v1});
    m_vertices.push_back({x, h, 0, white, u0, v0});
    m_vertices.push_back({x + w, h, 0, white, u1, v0});
    for (uint16_t k : kQuadIndices) m_indices.push_back(static_cast<uint16_t>(base + k));
  }
  // The width counts every byte of the text, including those that got no quad.
  setContentSize(Size(static_cast<float>(m_text.size()) * w, h));
}

void LabelAtlas::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  if (m_indices.empty()) return;
  const Color3B& c = getDisplayedColor();
  uint8_t a = getDisplayedOpacity();
  // The blend function expects colours already multiplied by alpha: red 200 at opacity 128 becomes
  // 100.
  Color4B color(static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                static_cast<uint8_t>(c.b * a / 255), a);
  for (V3F_C4B_T2F& v : m_vertices) v.color = color;
  m_command.init(getGlobalZOrder(), m_texture.get(), nullptr, BlendFunc::alphaPremultiplied(), m_vertices.data(),
                 static_cast<uint32_t>(m_vertices.size()), m_indices.data(), static_cast<uint32_t>(m_indices.size()),
                 transform);
  renderer->addCommand(&m_command);
}

}  // namespace engine
