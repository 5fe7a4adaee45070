#pragma once
// A growable vertex and index buffer for meshes generated on the fly: vertices
// of position, colour and texture coordinate, 16-bit indices. Capacities are
// counted in quads (four vertices, six indices) and grow by whole steps; the
// buffer keeps its storage when cleared, so a mesh rebuilt every frame
// allocates nothing once it has grown.

#include <cstddef>
#include <cstdint>
#include <memory>

struct LineVertex {
  float x = 0.f, y = 0.f, z = 0.f;
  float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
  float u = 0.f, v = 0.f;
};

class VertexVector {
 public:
  VertexVector(bool indexed, size_t quads, size_t growStep);

  // Allocates both arrays at their capacities.
  bool init();
  // Appends n vertices; false (nothing added) when they do not fit and the
  // grow step is 0.
  bool add(const LineVertex* vertices, size_t n);
  // Appends the vertices and the indices, each index offset by the number of
  // vertices held before the call.
  bool add(const LineVertex* vertices, size_t n, const uint16_t* indices, size_t m);
  // Empties both without freeing.
  void clear();

  bool resizeVertex(size_t capacity);
  bool resizeIndex(size_t capacity);

  const LineVertex* vertices() const { return m_vertices.get(); }
  const uint16_t* indices() const { return m_indices.get(); }
  size_t vertexCount() const { return m_vertexCount; }
  size_t indexCount() const { return m_indexCount; }
  size_t vertexCapacity() const { return m_vertexCapacity; }
  size_t indexCapacity() const { return m_indexCapacity; }
  bool isIndexed() const { return m_indexed; }

 private:
  // Grows capacity by whole steps of per quads until need fits.
  bool _reserve(size_t need, size_t perQuad, size_t capacity, bool vertex);

  size_t m_growStep;
  size_t m_vertexCapacity;
  size_t m_vertexCount = 0;
  std::unique_ptr<LineVertex[]> m_vertices;
  bool m_indexed;
  size_t m_indexCapacity;
  std::unique_ptr<uint16_t[]> m_indices;
  size_t m_indexCount = 0;
};
