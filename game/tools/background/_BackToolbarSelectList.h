#pragma once
// A picker of the background table's pictures: one row per "back" or "cell"
// record, in key order, each showing the picture at its list scale. Touching
// a row places a full-size copy on the tool's canvas while the tool lets it.

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

class _BackToolbarSelectList : public engine::Layer,
                               public engine::ui::TableViewDataSource,
                               public engine::ui::TableViewDelegate {
 public:
  static _BackToolbarSelectList* create(bool isBack);

  // The records the rows show, and of which kind.
  void setTID(const std::vector<unsigned>& tids, bool isBack);
  const std::vector<unsigned>& tids() const { return m_tids; }
  engine::ui::TableView* table() const { return m_table; }

  engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ptrdiff_t idx) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ptrdiff_t idx) override;
  ptrdiff_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

 private:
  friend class engine::Creator;
  _BackToolbarSelectList() = default;
  bool build(bool isBack);

  engine::ui::TableView* m_table = nullptr;
  std::vector<unsigned> m_tids;
  bool m_isBack = true;
};
