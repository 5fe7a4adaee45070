#pragma once
// A label drawn from a strip of equal glyph cells (digit sheets): the cell of a
// character c is number c - first character, read left to right, then down.
// Characters outside the sheet leave a gap. The anchor is the lower-left corner.

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class LabelAtlas : public Node {
 public:
  // Null when the picture is missing or the glyph size is not positive.
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            int startCharMap);

  void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  friend class Creator;
  LabelAtlas() = default;

 private:
  void rebuild();

  RefPtr<Texture2D> m_texture;
  int m_itemWidth = 0, m_itemHeight = 0, m_startChar = 0;
  std::string m_text;
  std::vector<V3F_C4B_T2F> m_vertices;
  std::vector<uint16_t> m_indices;
  TrianglesCommand m_command;
};

}  // namespace engine
