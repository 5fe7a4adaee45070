#pragma once
// The targets a battle object may touch, found without testing every target.
// A pair of objects collides only where the bounds of one box of each meet,
// so each target is filed under the cells of a uniform grid its boxes' bounds
// cover; an object's candidates are the targets filed under the cells its own
// bounds cover, whose bounds meet its own, in the order of the target list.
// Visiting only those, in that order, gives the same hits as visiting all.
//
// The grid holds while the boxes stay as they were when it was built (the
// objects' box generation says so): a hit pass builds it again when a hit moved,
// added or switched boxes. Targets or objects whose bounds are not finite
// numbers are candidates everywhere.

#include <cstdint>
#include <vector>

class CFSObject;

class TargetGrid {
 public:
  void build(const std::vector<CFSObject*>& targets);
  // Indices into the list given to build, ascending, without repeats.
  const std::vector<uint32_t>& candidates(const CFSObject* object);

 private:
  struct Bounds {
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
    bool any = false;     // the object has boxes
    bool finite = true;   // every bound is a finite number
  };
  static Bounds boundsOf(const CFSObject* object);
  static bool meet(const Bounds& a, const Bounds& b);
  // The cells a target or an object spans, clamped to the grid; false when none.
  bool cellRange(const Bounds& b, int* x0, int* y0, int* x1, int* y1) const;

  std::vector<Bounds> m_bounds;             // per target
  std::vector<uint32_t> m_everywhere;       // targets with bounds not finite
  float m_originX = 0.f, m_originY = 0.f, m_cellW = 1.f, m_cellH = 1.f;
  int m_cols = 0, m_rows = 0;
  std::vector<uint32_t> m_cellStart;        // m_cellItems[m_cellStart[c] .. m_cellStart[c + 1]) are cell c's
  std::vector<uint32_t> m_cellItems;
  std::vector<uint32_t> m_result;
};
