/*
 * Holds a mesh in two separately growing arrays, each with a count in use and a capacity. The
 * constructor only notes the capacities; init() must run before the first add. Both add() forms go
 * through _reserve(), which calls a resize method when the new items don't fit, so pointers from
 * vertices() or indices() go stale after a growing add.
 */
#include "game/battle/objects/VertexVector.h"

#include <algorithm>

VertexVector::VertexVector(bool indexed, size_t quads, size_t growStep)
    : m_growStep(growStep), m_vertexCapacity(4 * quads), m_indexed(indexed), m_indexCapacity(6 * quads) {}

// Zeroed first, so the capacities never claim storage that isn't allocated yet.
bool VertexVector::init() {
  const size_t vertices = m_vertexCapacity, indices = m_indexCapacity;
  m_vertexCapacity = m_indexCapacity = 0;
  return resizeVertex(vertices) && resizeIndex(indices);
}

// Shrinking below the count drops the tail.
bool VertexVector::resizeVertex(size_t capacity) {
  std::unique_ptr<LineVertex[]> grown(new LineVertex[capacity]);
  const size_t kept = std::min(m_vertexCount, capacity);
  if (m_vertices) std::copy(m_vertices.get(), m_vertices.get() + kept, grown.get());
  m_vertices = std::move(grown);
  m_vertexCapacity = capacity;
  m_vertexCount = kept;
  return true;
}

bool VertexVector::resizeIndex(size_t capacity) {
  std::unique_ptr<uint16_t[]> grown(new uint16_t[capacity]);
  const size_t kept = std::min(m_indexCount, capacity);
  if (m_indices) std::copy(m_indices.get(), m_indices.get() + kept, grown.get());
  m_indices = std::move(grown);
  m_indexCapacity = capacity;
  m_indexCount = kept;
  return true;
}

bool VertexVector::_reserve(size_t need, size_t perQuad, size_t capacity, bool vertex) {
  if (need <= capacity) return true;
  if (m_growStep == 0) return false;
  const size_t step = m_growStep * perQuad;
  // Rounds the shortfall up to whole steps: capacity 8, need 9 and a step of 8 give 8 + (1 + 7) /
  // 8 * 8 = 16.
  const size_t grown = capacity + (need - capacity + step - 1) / step * step;
  return vertex ? resizeVertex(grown) : resizeIndex(grown);
}

bool VertexVector::add(const LineVertex* vertices, size_t n) {
  if (!_reserve(m_vertexCount + n, 4, m_vertexCapacity, true)) return false;
  std::copy(vertices, vertices + n, m_vertices.get() + m_vertexCount);
  m_vertexCount += n;
  return true;
}

bool VertexVector::add(const LineVertex* vertices, size_t n, const uint16_t* indices, size_t m) {
  // Index room is secured before any vertex is written, so a refusal on either side leaves both
  // counts unchanged.
  if (!_reserve(m_indexCount + m, 6, m_indexCapacity, false)) return false;
  // Taken before the vertices go in: with 4 held, indices 0, 1, 2 are stored as 4, 5, 6.
  const size_t base = m_vertexCount;
  if (!add(vertices, n)) return false;
  for (size_t i = 0; i < m; ++i) m_indices[m_indexCount + i] = uint16_t(base + indices[i]);
  m_indexCount += m;
  return true;
}

void VertexVector::clear() {
  m_vertexCount = 0;
  m_indexCount = 0;
}
