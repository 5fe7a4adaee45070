#include "engine/render/QuadSlots.h"

namespace engine {

QuadSlots& QuadSlots::instance() {
  // Never destroyed: nodes that outlive static destruction still give their slots back.
  static QuadSlots* slots = new QuadSlots();
  return *slots;
}

QuadCommand* QuadSlots::acquire() {
  if (!m_free.empty()) {
    QuadCommand* slot = m_free.back();
    m_free.pop_back();
    return slot;
  }
  const std::size_t block = m_handedOut / kBlockSlots;
  if (block == m_blocks.size()) m_blocks.push_back(std::make_unique<QuadCommand[]>(kBlockSlots));
  QuadCommand* slot = &m_blocks[block][m_handedOut % kBlockSlots];
  slot->kept = true;
  slot->firstVertex = static_cast<uint32_t>(m_handedOut * 4);
  ++m_handedOut;
  m_corners.resize(m_handedOut * 4);
  return slot;
}

void QuadSlots::release(QuadCommand* slot) {
  if (slot) m_released.push_back(slot);
}

void QuadSlots::recycle() {
  // Handed out again in the order they were given back, so nodes that went together come back in order.
  m_free.insert(m_free.end(), m_released.rbegin(), m_released.rend());
  m_released.clear();
}

}  // namespace engine
