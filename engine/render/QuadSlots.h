#pragma once
// Quads that drawing nodes keep between frames: each is a quad command of its
// own, at an address that never moves while the node holds it, with its four
// world-space corners in one array shared by all. While nothing changes a
// node queues its command as it is; the renderer draws a run of commands whose
// corners lie one after another as they lie, without copying, and nodes that
// take their slots in drawing order (as a scene built at once does) make
// whole batches of kept quads.
//
// A slot given back may still be queued in the frame being drawn, so it is
// handed out again only after the next frame begins.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/RenderCommand.h"

namespace engine {

class QuadSlots {
 public:
  static QuadSlots& instance();

  QuadCommand* acquire();
  void release(QuadCommand* slot);
  // Slots given back before now may be handed out again (the renderer calls it when a frame begins).
  void recycle();

  // The slot's four corners, bottom-left, bottom-right, top-left, top-right;
  // valid until a slot is next acquired (the array grows).
  V3F_C4B_T2F* corners(const QuadCommand& slot) { return m_corners.data() + slot.firstVertex; }
  // The slot whose corners start at vertex 4 * index (every slot handed out keeps its place).
  const QuadCommand& slotAt(std::size_t index) const { return m_blocks[index / kBlockSlots][index % kBlockSlots]; }
  const V3F_C4B_T2F* vertices() const { return m_corners.data(); }

 private:
  static constexpr std::size_t kBlockSlots = 1024;

  std::vector<std::unique_ptr<QuadCommand[]>> m_blocks;
  std::size_t m_handedOut = 0;  // slots taken from the blocks so far, in order
  std::vector<V3F_C4B_T2F> m_corners;
  std::vector<QuadCommand*> m_free;
  std::vector<QuadCommand*> m_released;  // free from the next frame on
};

}  // namespace engine
