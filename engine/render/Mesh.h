#pragma once
// Interleaved vertex data with 16-bit indices, drawn as triangles by a mesh command.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Mesh : public Ref {
 public:
  struct VertexAttribute {
    std::string name;  // the standard attribute name
    int components = 0;
    int sizeInBytes = 0;  // floats: 4 per component
  };

  // Autoreleased. Positions: 3 floats per vertex; normals (may be empty): 3; texture
  // coordinates (may be empty): 2. Null when the arrays disagree on the vertex count.
  static Mesh* create(const std::vector<float>& positions, const std::vector<float>& normals,
                      const std::vector<float>& texCoords, const std::vector<uint16_t>& indices);

  // Replaces the whole mesh in place, keeping the storage it has grown to;
  // false, leaving it as it was, when the arrays disagree.
  bool set(const std::vector<float>& positions, const std::vector<float>& normals,
           const std::vector<float>& texCoords, const std::vector<uint16_t>& indices);

  const std::vector<float>& getVertexData() const { return m_data; }
  const std::vector<uint16_t>& getIndices() const { return m_indices; }
  const std::vector<VertexAttribute>& getVertexAttributes() const { return m_attributes; }
  int getVertexSizeInBytes() const { return m_vertexSize; }
  uint32_t getVertexCount() const { return m_vertexCount; }

 private:
  Mesh() = default;

  std::vector<float> m_data;
  std::vector<uint16_t> m_indices;
  std::vector<VertexAttribute> m_attributes;
  int m_vertexSize = 0;
  uint32_t m_vertexCount = 0;
};

}  // namespace engine
