#pragma once
// The list of the pictures placed on the tool's canvas, newest first. A row
// shows the cell's eye switch (hides or shows the picture), its name, an edit
// button opening the row's speed, name and order boxes, and a delete button.
// Typed text is checked before it changes the cell: text that is not a
// number is refused with a message and the cell stays as it was.
//
// Keys: up and down go from row to row, left and right along a row's
// switches, buttons and boxes, enter (or the controller's confirm) uses the
// one framed; a key off the left or top edge is left to the toolbar.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class Ref;
class Touch;
}  // namespace engine

class CBackCell;

class _BackContentList : public engine::Layer,
                         public engine::ui::TableViewDataSource,
                         public engine::ui::TableViewDelegate,
                         public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kSpeedBoxTag = 101;
  static constexpr int kPositionTag = 102;
  static constexpr int kNameBoxTag = 103;
  static constexpr int kOrderBoxTag = 104;
  static constexpr int kEyeTag = 10291340;
  static constexpr int kLookTag = 10291608;
  static constexpr float kWidth = 190, kHeight = 480;

  static _BackContentList* create();
  void onEnter() override;
  void onExit() override;

  // Rebuilds the rows from the tool's placed cells.
  void _reloadData();
  // Opens or closes the cell's edit boxes.
  void _menuEdit(engine::Ref* sender, CBackCell* cell);
  // Takes the cell off the canvas.
  void _menuDelete(engine::Ref* sender, CBackCell* cell);
  // The row of a cell, collapsed or expanded as the cell says.
  engine::ui::TableViewCell* createCell(CBackCell* cell);

  engine::ui::TableView* table() const { return m_table; }
  // The cell a row shows (row 0 is the newest), or null.
  CBackCell* cellOfRow(ptrdiff_t row) const;

  // A key press as the game controller numbers it; false when the list did
  // not use it (no rows, no frame, or off its left or top edge).
  bool onKey(int code);
  // Frames the newest row's first switch; false when there are no rows.
  bool takeFocus();
  // Takes the frame away.
  void dropFocus();
  // The row and the place along it that the keys frame, -1 for none.
  int focusedRow() const { return m_focusRow; }
  int focusedItem() const { return m_focusItem; }

  engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ptrdiff_t idx) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ptrdiff_t idx) override;
  ptrdiff_t numberOfCellsInTableView(engine::ui::TableView* table) override;
  void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) override {}
  void editBoxReturn(engine::ui::EditBox* box) override;

 private:
  friend class engine::Creator;
  _BackContentList();
  bool build();

  // A switch, button or box of a row the keys can reach, and what using it does.
  struct Reachable {
    engine::Node* node;
    std::function<void()> use;
  };

  bool _touchBegan(engine::Touch* touch);
  void _flipEye(engine::Node* eye, CBackCell* cell);
  // Says on the list why typed text was refused.
  void _refuse(const std::string& message);
  void _addReachable(ptrdiff_t row, engine::Node* node, std::function<void()> use);
  void _moveFocus(int rows, int items);
  void _showFocus();

  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touch;
  engine::ui::TableView* m_table = nullptr;
  engine::DrawNode* m_focusFrame = nullptr;
  std::vector<CBackCell*> m_rows;  // newest first, as the rows show them
  std::vector<std::vector<Reachable>> m_reachable;  // by row
  int m_focusRow = -1;
  int m_focusItem = 0;
};
