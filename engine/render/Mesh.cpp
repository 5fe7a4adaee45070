#include "engine/render/Mesh.h"

#include "engine/render/ProgramState.h"

namespace engine {

Mesh* Mesh::create(const std::vector<float>& positions, const std::vector<float>& normals,
                   const std::vector<float>& texCoords, const std::vector<uint16_t>& indices) {
  size_t n = positions.size() / 3;
  if (positions.size() % 3 != 0 || (!normals.empty() && normals.size() != n * 3) ||
      (!texCoords.empty() && texCoords.size() != n * 2))
    return nullptr;
  for (uint16_t i : indices)
    if (i >= n) return nullptr;
  auto* mesh = new Mesh();
  mesh->m_attributes.push_back({kAttributePosition, 3, 12});
  if (!normals.empty()) mesh->m_attributes.push_back({"a_normal", 3, 12});
  if (!texCoords.empty()) mesh->m_attributes.push_back({kAttributeTexCoord, 2, 8});
  int floats = 3 + (normals.empty() ? 0 : 3) + (texCoords.empty() ? 0 : 2);
  mesh->m_vertexSize = floats * 4;
  mesh->m_vertexCount = static_cast<uint32_t>(n);
  mesh->m_data.reserve(n * floats);
  for (size_t v = 0; v < n; ++v) {
    mesh->m_data.insert(mesh->m_data.end(), positions.begin() + v * 3, positions.begin() + v * 3 + 3);
    if (!normals.empty()) mesh->m_data.insert(mesh->m_data.end(), normals.begin() + v * 3, normals.begin() + v * 3 + 3);
    if (!texCoords.empty())
      mesh->m_data.insert(mesh->m_data.end(), texCoords.begin() + v * 2, texCoords.begin() + v * 2 + 2);
  }
  mesh->m_indices = indices;
  mesh->autorelease();
  return mesh;
}

}  // namespace engine
