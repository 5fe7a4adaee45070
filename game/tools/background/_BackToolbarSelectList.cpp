/*
 * Feeds a vertical table from a list of record keys. build makes the table and hands setTID the
 * keys of one of the manager's two maps; setTID stores them and reloads, and the table then asks
 * for row count, size and contents through the overrides. A touch turns the row's index back into
 * a key for the tool, so m_tids and m_isBack must describe the rows on show.
 */
#include "game/tools/background/_BackToolbarSelectList.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "game/data/FightBackCellTable.h"
#include "game/tools/background/CBackCell.h"
#include "game/tools/background/CFightBackTool.h"

using namespace engine;

namespace {
const Size kListSize(240, 400);
const Size kRowSize(300, 160);

template <class Record>
std::vector<unsigned> keysOf(const CXmlTableMap<Record>& map) {
  std::vector<Record*> records;
  map.getAllAscendingSort(records);
  std::vector<unsigned> keys;
  for (const Record* r : records) keys.push_back(r->key());
  return keys;
}
}  // namespace

_BackToolbarSelectList* _BackToolbarSelectList::create(bool isBack) {
  auto* list = engine::create<_BackToolbarSelectList>();
  if (list && !list->build(isBack)) return nullptr;
  return list;
}

bool _BackToolbarSelectList::build(bool isBack) {
  setContentSize(kListSize);
  m_table = ui::TableView::create(this, kListSize);
  if (!m_table) return false;
  m_table->setDelegate(this);
  m_table->setDirection(ui::ScrollView::Direction::VERTICAL);
  m_table->setVerticalFillOrder(ui::TableView::VerticalFillOrder::TOP_DOWN);
  m_table->setPosition(Vec2(0, 40));
  addChild(m_table);
  // Comes after the table is made, because setTID reloads m_table without checking it for null.
  const CTFBCellManager* table = CTFBCellManager::instance();
  setTID(isBack ? keysOf(table->m_backMap) : keysOf(table->m_cellMap), isBack);
  return true;
}

void _BackToolbarSelectList::setTID(const std::vector<unsigned>& tids, bool isBack) {
  m_tids = tids;
  m_isBack = isBack;
  m_table->reloadData();
}

// Rows share one height: at 160 each, the 400-high view shows two and a half.
Size _BackToolbarSelectList::tableCellSizeForIndex(ui::TableView*, ptrdiff_t) { return kRowSize; }

ui::TableViewCell* _BackToolbarSelectList::tableCellAtIndex(ui::TableView*, ptrdiff_t idx) {
  ui::TableViewCell* row = ui::TableViewCell::create();
  const unsigned tid = m_tids[idx];
  // A key that yields no picture leaves its row empty, so row indices still match m_tids.
  if (CBackCell* cell = m_isBack ? CBackCell::createBack(tid, true) : CBackCell::createCell(tid, true)) {
    cell->setPosition(Vec2(20, 0));
    row->addChild(cell);
  }
  return row;
}

ptrdiff_t _BackToolbarSelectList::numberOfCellsInTableView(ui::TableView*) {
  return static_cast<ptrdiff_t>(m_tids.size());
}

void _BackToolbarSelectList::tableCellTouched(ui::TableView*, ui::TableViewCell* row) {
  const ptrdiff_t idx = row->getIdx();
  engine::log("TOOL", "%d", static_cast<int>(idx));
  CFightBackTool* tool = CFightBackTool::instance();
  // The size is cast to signed so that a negative idx compares as negative and is ignored.
  if (tool && tool->canMoveSelect() && idx >= 0 && idx < static_cast<ptrdiff_t>(m_tids.size()))
    tool->addTouchBackCell(m_tids[idx], false, m_isBack);
}
