/*
 * Builds one cell per row from the data source and stacks the cells in the inner container, whose
 * size is the sum of the row heights. Dragging is left to ScrollView; the touch handlers here only
 * tell a tap from a drag and find the tapped cell for the delegate.
 */
#include "engine/ui/TableView.h"

#include "engine/base/Create.h"
#include "engine/input/Touch.h"

namespace engine::ui {
namespace {
constexpr float kTapSlop = 8.f;
}

TableViewCell* TableViewCell::create() {
  return engine::create<TableViewCell>();
}

TableView* TableView::create(TableViewDataSource* source, const Size& size) {
  return engine::createWith<TableView>([&](TableView& t) {
    if (!t.init()) return false;
    t.m_source = source;
    // ScrollView scrolls horizontally by default.
    t.setDirection(Direction::VERTICAL);
    t.setContentSize(size);
    return true;
  });
}

void TableView::reloadData() {
  for (TableViewCell* c : m_cells)
    if (c) c->removeFromParent();
  m_cells.clear();
  if (!m_source) return;
  ptrdiff_t n = m_source->numberOfCellsInTableView(this);
  float total = 0.f;
  // Heights are gathered first because the container's height must be known before a top-down fill
  // can place its first row.
  std::vector<float> heights;
  for (ptrdiff_t i = 0; i < n; ++i) {
    heights.push_back(m_source->tableCellSizeForIndex(this, i).height);
    total += heights.back();
  }
  setInnerContainerSize(Size(getContentSize().width, total));
  float innerHeight = getInnerContainerSize().height;
  float y = m_order == VerticalFillOrder::TOP_DOWN ? innerHeight : 0.f;
  for (ptrdiff_t i = 0; i < n; ++i) {
    float h = heights[static_cast<size_t>(i)];
    // Positions are lower edges, so top-down steps before placing and bottom-up after. Rows of 40
    // and 60 in a container 200 high land at 160 and 100, or at 0 and 40.
    if (m_order == VerticalFillOrder::TOP_DOWN) y -= h;
    TableViewCell* cell = m_source->tableCellAtIndex(this, i);
    if (cell) {
      cell->m_idx = i;
      cell->setAnchorPoint(Vec2());
      cell->setPosition(Vec2(0.f, y));
      addChild(cell);
    }
    // A null is stored too, so that the position in m_cells stays the row number; the empty row
    // keeps its height as a gap.
    m_cells.push_back(cell);
    if (m_order == VerticalFillOrder::BOTTOM_UP) y += h;
  }
}

TableViewCell* TableView::cellAtIndex(ptrdiff_t idx) const {
  if (idx < 0 || static_cast<size_t>(idx) >= m_cells.size()) return nullptr;
  return m_cells[static_cast<size_t>(idx)];
}

void TableView::setContentOffset(const Vec2& offset) { setInnerPosition(clamp(offset)); }

Vec2 TableView::getContentOffset() const { return getInnerContainer()->getPosition(); }

bool TableView::onTouchBegan(Touch* touch, Event* event) {
  if (!ScrollView::onTouchBegan(touch, event)) return false;
  m_moved = false;
  m_pressPoint = touch->getLocation();
  return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
  // Once set, this lasts for the rest of the touch, so returning to the press point does not make
  // a tap.
  if (touch->getLocation().distance(m_pressPoint) > kTapSlop) m_moved = true;
  ScrollView::onTouchMoved(touch, event);
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
  ScrollView::onTouchEnded(touch, event);
  if (m_moved || !m_delegate) return;
  for (TableViewCell* cell : m_cells) {
    if (!cell) continue;
    Vec2 p = cell->convertToNodeSpace(touch->getLocation());
    // The size comes from the data source because reloadData sets no content size on the cell.
    Size s = m_source->tableCellSizeForIndex(this, cell->getIdx());
    if (Rect(0.f, 0.f, s.width, s.height).containsPoint(p)) {
      m_delegate->tableCellTouched(this, cell);
      // Leaving at once means m_cells is not walked further if the delegate reloaded the table.
      return;
    }
  }
}

}  // namespace engine::ui
