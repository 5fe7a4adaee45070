#pragma once
// The textured quads of one skeletal node for one frame, handed to the
// renderer as one triangles command per run of quads that share a texture and
// a blend function. The buffers keep their capacity from frame to frame, so a
// node in steady state submits without allocating.

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Vertex.h"

namespace engine {

class Renderer;
class Texture2D;

class QuadBatch {
 public:
  void clear();
  // Corners and texture coordinates in the order bottom-left, top-left,
  // top-right, bottom-right (x, y pairs), in the node's space.
  void addQuad(Texture2D* texture, const BlendFunc& blend, const float corners[8], const float uvs[8],
               const Color4B& color);
  void submit(Renderer* renderer, float globalZ, const Mat4& modelView);
  size_t quadCount() const { return m_vertices.size() / 4; }

 private:
  struct Run {
    Texture2D* texture;
    BlendFunc blend;
    uint32_t firstQuad;
    uint32_t quads;
  };
  std::vector<V3F_C4B_T2F> m_vertices;
  std::vector<uint16_t> m_indices;
  std::vector<Run> m_runs;
  std::vector<TrianglesCommand> m_commands;
};

// A colour in [0, 1] premultiplied by its alpha, as bytes.
Color4B premultipliedBytes(float r, float g, float b, float a);

}  // namespace engine
