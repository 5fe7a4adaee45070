#pragma once
// Rearranges a run of triangles and quad commands (drawn one after another
// with no clipping, mesh or target change among them) so that the batcher
// makes fewer draw calls for the same picture: a command moves back to the end
// of an earlier batch of its state (texture or atlas page, program, blend
// function or one sharing its draw, see SharedBlend.h) when nothing drawn
// between that batch and it touches its world rectangle. Draws that cover no
// common pixel give the same picture in either order, so only the number of
// draw calls changes. Rectangles that touch count as overlapping, and the
// search is bounded: where the bound is reached the order is kept, and so is
// the rest of a run once many batches in a row found no earlier one to join.
// A run is rearranged only when that saves a few draw calls: moved commands
// are copied into the batch where a run of quads could have been handed over
// where it lies, which one or two draws do not repay.

#include <cstdint>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/RenderCommand.h"

namespace engine {

class BatchOrder {
 public:
  // Reorders run in place; false when it is left as it was. Quad corners lie
  // in keptVertices (QuadSlots) or storeVertices (the frame's quad store).
  // Only under a projection that maps world rectangles to screen ones square
  // to it, whatever the depth. blendsShare: the destination is opaque, so
  // draws of the blends that can share a draw may (shared_blend::joins).
  bool arrange(std::vector<RenderCommand*>& run, const V3F_C4B_T2F* keptVertices, const V3F_C4B_T2F* storeVertices,
               const Mat4& projection, bool blendsShare);
  // The same texture, program and blend function as they are set on the commands.
  static bool sameState(const RenderCommand& a, const RenderCommand& b);

  // How far back a command may move: batches looked at, and rectangles
  // compared, for one command.
  static constexpr int kBatchesBack = 16;
  static constexpr int kComparisons = 16;
  static constexpr int kMinSaved = 3;
  static constexpr int kFruitless = 64;
  // Batches with fewer members than this are young (see arrange).
  static constexpr int kYoung = 4;

 private:
  struct Box {
    float minX, minY, maxX, maxY;
    bool touches(const Box& o) const { return !(maxX < o.minX || o.maxX < minX || maxY < o.minY || o.maxY < minY); }
  };
  struct Member {
    RenderCommand* command;
    int next;  // the next member of its batch, -1 at the end
    bool boxed;
    Box box;
  };
  struct Batch {
    Texture2D* texture;  // null: untextured so far
    Program* program;
    BlendFunc blendFunc;
    int first, last;
    int members;
    int boxedUpTo;  // members before this one (in batch order) are in `bounds`
    Box bounds;
  };

  const Box& boxOf(Member& member);
  // Whether the command's box touches anything in the batch; *budget counts comparisons down.
  bool touches(Batch& batch, const Box& box, int* budget);
  bool joins(const Batch& batch, Texture2D* texture, Program* program, const BlendFunc& blendFunc) const;
  void append(int batch, int member, Texture2D* texture);

  const V3F_C4B_T2F* m_kept = nullptr;
  const V3F_C4B_T2F* m_store = nullptr;
  bool m_blendsShare = false;
  std::vector<Member> m_members;
  std::vector<Batch> m_batches;
};

}  // namespace engine
