#pragma once
// The drawing half shared by the beams built as generated meshes: the owner
// fills a vertex vector with quads, the mesh is rebuilt in place from it and
// drawn additively through the "LightLineRender" shader pair with the
// texture repeating along the beam. Once the arrays have grown, rebuilding
// allocates nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/RenderCommand.h"
#include "game/battle/objects/VertexVector.h"

namespace engine {
class Mesh;
class ProgramState;
class Renderer;
class Texture2D;
}  // namespace engine

struct LinePoint {
  float x = 0.f, y = 0.f, z = 0.f;
};

inline LinePoint operator+(const LinePoint& a, const LinePoint& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline LinePoint operator-(const LinePoint& a, const LinePoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline LinePoint operator*(const LinePoint& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
// The right-hand perpendicular of d in the plane: normalise(d x (0, 0, 1)).
LinePoint lineSideOf(const LinePoint& d);

class LineMesh {
 public:
  // Quads held below the 16-bit index limit: four vertices each.
  static constexpr size_t kMaxQuads = 65535 / 4;

  LineMesh();
  ~LineMesh();

  // Makes the buffers (quads, grown by growStep), loads the texture (none when
  // the name is empty or the file does not load) and the program.
  bool init(const std::string& textureName, size_t quads, size_t growStep);
  bool isReady() const { return m_vertices != nullptr; }

  VertexVector* vertices() { return m_vertices.get(); }
  const VertexVector* vertices() const { return m_vertices.get(); }
  engine::Texture2D* texture() const { return m_texture.get(); }
  const engine::Mesh* mesh() const { return m_mesh.get(); }

  // Appends the quad a+s, b+s, b-s, a-s: across from 1 to 0, along from ta to tb;
  // false (nothing added) once the mesh holds kMaxQuads.
  bool addQuad(const LinePoint& a, const LinePoint& b, const LinePoint& s, float ta, float tb,
               const float color[4]);
  // Rebuilds the engine mesh from the vertex vector.
  void rebuild();
  // Queues one draw of the mesh with the given colour (its alpha fades the whole beam).
  void submit(engine::Renderer* renderer, float globalZ, const engine::Mat4& transform, const engine::Color4F& color,
              uint32_t nodeKey);

 private:
  std::unique_ptr<VertexVector> m_vertices;
  engine::RefPtr<engine::Texture2D> m_texture;
  engine::BlendFunc m_blend;
  engine::RefPtr<engine::ProgramState> m_programState;
  engine::RefPtr<engine::Mesh> m_mesh;
  engine::MeshCommand m_command;
  // The mesh's arrays, kept between rebuilds.
  std::vector<float> m_positions, m_texCoords;
  std::vector<uint16_t> m_indices;
};
