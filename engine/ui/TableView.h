#pragma once
// A vertical list of cells made by a data source, in a scroll view. All cells
// are built by reloadData (the lists are short); a tap on a cell (a touch that
// does not drag) goes to the delegate.

#include <cstddef>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class TableView;

class TableViewCell : public Node {
 public:
  static TableViewCell* create();
  ptrdiff_t getIdx() const { return m_idx; }

 private:
  friend class TableView;
  friend class engine::Creator;
  TableViewCell() = default;
  ptrdiff_t m_idx = -1;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual Size tableCellSizeForIndex(TableView* table, ptrdiff_t idx) = 0;
  // A new cell (or null for an empty row) filled with the row's content.
  virtual TableViewCell* tableCellAtIndex(TableView* table, ptrdiff_t idx) = 0;
  virtual ptrdiff_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public ScrollView {
 public:
  enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

  // Autoreleased; the data source must outlive the table. Call reloadData to fill it.
  static TableView* create(TableViewDataSource* source, const Size& size);

  void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
  void setVerticalFillOrder(VerticalFillOrder order) { m_order = order; }
  VerticalFillOrder getVerticalFillOrder() const { return m_order; }

  // Rebuilds every cell from the data source and shows the first row's end.
  void reloadData();
  // Null when the row has no cell.
  TableViewCell* cellAtIndex(ptrdiff_t idx) const;
  // The inner container's lower-left corner (limited to the scrolling range).
  void setContentOffset(const Vec2& offset);
  Vec2 getContentOffset() const;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;

 private:
  friend class engine::Creator;
  TableView() = default;

  TableViewDataSource* m_source = nullptr;
  TableViewDelegate* m_delegate = nullptr;
  VerticalFillOrder m_order = VerticalFillOrder::BOTTOM_UP;
  std::vector<TableViewCell*> m_cells;  // by row, children of the inner container
  bool m_moved = false;
  Vec2 m_pressPoint;
};

}  // namespace engine::ui
