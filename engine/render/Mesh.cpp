/*
 * Checks the separate vertex arrays against one another and weaves them into one float array,
 * vertex by vertex: position, then normal, then texture coordinates. m_attributes names the parts
 * in that same order, so the two must change together.
 */
#include "engine/render/Mesh.h"

#include "engine/render/ProgramState.h"

namespace engine {

Mesh* Mesh::create(const std::vector<float>& positions, const std::vector<float>& normals,
                   const std::vector<float>& texCoords, const std::vector<uint16_t>& indices) {
  auto* mesh = new Mesh();
  if (!mesh->set(positions, normals, texCoords, indices)) {
    // The mesh is not autoreleased yet, so the reference from new is given back here.
    mesh->release();
    return nullptr;
  }
  mesh->autorelease();
  return mesh;
}

bool Mesh::set(const std::vector<float>& positions, const std::vector<float>& normals,
               const std::vector<float>& texCoords, const std::vector<uint16_t>& indices) {
  size_t n = positions.size() / 3;
  if (positions.size() % 3 != 0 || (!normals.empty() && normals.size() != n * 3) ||
      (!texCoords.empty() && texCoords.size() != n * 2))
    return false;
  // The last check before anything is changed, which is why a refused call leaves the mesh as it
  // was. With 4 vertices the highest index allowed is 3.
  for (uint16_t i : indices)
    if (i >= n) return false;
  m_attributes.clear();
  m_attributes.push_back({kAttributePosition, 3, 12});
  if (!normals.empty()) m_attributes.push_back({"a_normal", 3, 12});
  if (!texCoords.empty()) m_attributes.push_back({kAttributeTexCoord, 2, 8});
  int floats = 3 + (normals.empty() ? 0 : 3) + (texCoords.empty() ? 0 : 2);
  // With all three arrays a vertex has 3 + 3 + 2 = 8 floats, 32 bytes; with positions alone, 12
  // bytes.
  m_vertexSize = floats * 4;
  m_vertexCount = static_cast<uint32_t>(n);
  // The arguments must not be this mesh's own arrays, as the old data goes before they are read.
  m_data.clear();
  m_data.reserve(n * floats);
  for (size_t v = 0; v < n; ++v) {
    m_data.insert(m_data.end(), positions.begin() + v * 3, positions.begin() + v * 3 + 3);
    if (!normals.empty()) m_data.insert(m_data.end(), normals.begin() + v * 3, normals.begin() + v * 3 + 3);
    if (!texCoords.empty()) m_data.insert(m_data.end(), texCoords.begin() + v * 2, texCoords.begin() + v * 2 + 2);
  }
  m_indices.assign(indices.begin(), indices.end());
  return true;
}

}  // namespace engine
