/*
 * Sorts targets into the cells of a grid and answers which of them an object's bounds meet. build
 * has to run before candidates and again when the targets change, since only bounds and list
 * indices are kept. Both sides go through boundsOf and cellRange, so targets and objects are
 * placed by the same rule. The result list is shared: build uses it as scratch space and
 * candidates returns a reference to it, so a result lasts only until the next call of either.
 */
#include "game/battle/scene/TargetGrid.h"

#include <algorithm>
#include <cmath>

#include "game/battle/objects/CCollideOBB.h"
#include "game/battle/objects/CFSObject.h"

namespace {

constexpr int kMaxCellsPerSide = 64;

}  // namespace

// The union of the object's box bounds, kept as the raw ends of each bound, so
// that the meeting test below is implied by any meeting pair of boxes.
TargetGrid::Bounds TargetGrid::boundsOf(const CFSObject* object) {
  Bounds b;
  for (const CCollideOBB* box : object->getCollides()) {
    const engine::Rect& r = box->getBounds();
    const float x0 = r.getMinX(), x1 = r.getMaxX(), y0 = r.getMinY(), y1 = r.getMaxY();
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) b.finite = false;
    // The first box sets the bounds outright; merged with the zero defaults, a box from 50 to 60
    // would reach from 0 to 60.
    if (!b.any) {
      b.minX = x0, b.maxX = x1, b.minY = y0, b.maxY = y1;
      b.any = true;
      continue;
    }
    b.minX = std::min(b.minX, x0), b.maxX = std::max(b.maxX, x1);
    b.minY = std::min(b.minY, y0), b.maxY = std::max(b.maxY, y1);
  }
  return b;
}

// As the rectangle test of two boxes: touching counts.
bool TargetGrid::meet(const Bounds& a, const Bounds& b) {
  return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
}

bool TargetGrid::cellRange(const Bounds& b, int* x0, int* y0, int* x1, int* y1) const {
  // No columns means no target was filed. The outputs are written only when the result is true.
  if (m_cols == 0) return false;
  // Ends in either order: a bound of negative size still spans the cells between them.
  const float lowX = std::min(b.minX, b.maxX), highX = std::max(b.minX, b.maxX);
  const float lowY = std::min(b.minY, b.maxY), highY = std::max(b.minY, b.maxY);
  // Rounding down, not toward zero, keeps a position left of the grid out of cell 0: -0.5 becomes
  // -1.
  const float cx0 = std::floor((lowX - m_originX) / m_cellW), cx1 = std::floor((highX - m_originX) / m_cellW);
  const float cy0 = std::floor((lowY - m_originY) / m_cellH), cy1 = std::floor((highY - m_originY) / m_cellH);
  // Compared as floats before the conversion, because a far position may not fit an int. Ranges
  // that partly overlap are then clamped: cells -2 to 1 become 0 to 1.
  if (cx1 < 0.f || cy1 < 0.f || cx0 >= float(m_cols) || cy0 >= float(m_rows)) return false;
  *x0 = int(std::max(cx0, 0.f)), *x1 = int(std::min(cx1, float(m_cols - 1)));
  *y0 = int(std::max(cy0, 0.f)), *y1 = int(std::min(cy1, float(m_rows - 1)));
  return true;
}

void TargetGrid::build(const std::vector<CFSObject*>& targets) {
  m_bounds.clear();
  m_everywhere.clear();
  m_cols = m_rows = 0;
  // The grid spans the finite targets; a cell about the size of an average target.
  float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f, sumW = 0.f, sumH = 0.f;
  int filed = 0;
  for (uint32_t i = 0; i < targets.size(); ++i) {
    const Bounds b = boundsOf(targets[i]);
    // Stored even for a target without boxes, so that an index here is also the index in the
    // caller's list.
    m_bounds.push_back(b);
    if (!b.any) continue;
    if (!b.finite) {
      // Kept out of the extent and the averages, which one infinite bound would spoil.
      m_everywhere.push_back(i);
      continue;
    }
    const float x0 = std::min(b.minX, b.maxX), x1 = std::max(b.minX, b.maxX);
    const float y0 = std::min(b.minY, b.maxY), y1 = std::max(b.minY, b.maxY);
    if (filed == 0) minX = x0, maxX = x1, minY = y0, maxY = y1;
    minX = std::min(minX, x0), maxX = std::max(maxX, x1);
    minY = std::min(minY, y0), maxY = std::max(maxY, y1);
    sumW += x1 - x0, sumH += y1 - y0;
    ++filed;
  }
  m_cellStart.clear();
  m_cellItems.clear();
  // The grid is left with no columns, so cellRange refuses every lookup and candidates can only
  // return the targets kept in m_everywhere.
  if (filed == 0) return;
  const float width = maxX - minX, height = maxY - minY;
  auto sideCells = [filed](float extent, float sum) {
    const float average = sum / float(filed);
    // A zero extent or average gives a single cell and avoids dividing by zero. Otherwise an
    // extent of 100 with an average of 30 gives 4 cells of 25, and the upper limit bounds the
    // memory however small the targets are.
    if (!(extent > 0.f) || !(average > 0.f)) return 1;
    return int(std::clamp(std::ceil(extent / average), 1.f, float(kMaxCellsPerSide)));
  };
  m_cols = sideCells(width, sumW);
  m_rows = sideCells(height, sumH);
  m_originX = minX, m_originY = minY;
  m_cellW = width > 0.f ? width / float(m_cols) : 1.f;
  m_cellH = height > 0.f ? height / float(m_rows) : 1.f;
  // Counted, then filed in list order, so that every cell's targets ascend.
  m_cellStart.assign(size_t(m_cols * m_rows) + 1, 0);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Bounds& b : m_bounds) {
    if (!b.any || !b.finite || !cellRange(b, &x0, &y0, &x1, &y1)) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) ++m_cellStart[size_t(y * m_cols + x) + 1];
  }
  // Counts were stored one slot late, so the running sum turns them into start positions: counts
  // 2, 0, 1 are held as 0, 2, 0, 1 and become 0, 2, 2, 3, where the second cell is empty.
  for (size_t c = 1; c < m_cellStart.size(); ++c) m_cellStart[c] += m_cellStart[c - 1];
  m_cellItems.resize(m_cellStart.back());
  std::vector<uint32_t>& next = m_result;  // the fill position of each cell, reused
  next.assign(m_cellStart.begin(), m_cellStart.end() - 1);
  for (uint32_t i = 0; i < m_bounds.size(); ++i) {
    const Bounds& b = m_bounds[i];
    // The same test as in the counting pass; if they differed, entries would spill into the next
    // cell's slots or leave slots unfilled.
    if (!b.any || !b.finite || !cellRange(b, &x0, &y0, &x1, &y1)) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) m_cellItems[next[size_t(y * m_cols + x)]++] = i;
  }
}

const std::vector<uint32_t>& TargetGrid::candidates(const CFSObject* object) {
  m_result.clear();
  const Bounds mine = boundsOf(object);
  if (!mine.any) return m_result;  // no box: it collides with nothing
  if (!mine.finite) {
    for (uint32_t i = 0; i < m_bounds.size(); ++i)
      if (m_bounds[i].any) m_result.push_back(i);
    return m_result;
  }
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (cellRange(mine, &x0, &y0, &x1, &y1)) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const size_t c = size_t(y * m_cols + x);
        for (uint32_t k = m_cellStart[c]; k < m_cellStart[c + 1]; ++k) {
          const uint32_t i = m_cellItems[k];
          // Sharing a cell does not mean the bounds meet, so each pair is still tested.
          if (meet(mine, m_bounds[i])) m_result.push_back(i);
        }
      }
    }
  }
  m_result.insert(m_result.end(), m_everywhere.begin(), m_everywhere.end());
  // One cell's list is already ascending and free of repeats. Several cells can repeat a target,
  // and m_everywhere is appended out of order: 1, 4 from one cell and 2, 4 from the next become 1,
  // 2, 4.
  if (x0 != x1 || y0 != y1 || !m_everywhere.empty()) {
    std::sort(m_result.begin(), m_result.end());
    m_result.erase(std::unique(m_result.begin(), m_result.end()), m_result.end());
  }
  return m_result;
}
