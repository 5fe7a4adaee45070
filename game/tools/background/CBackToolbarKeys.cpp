// The toolbar's keys: a frame goes from the tab buttons and the run switch
// down to the picker's rows and right into the list of placed pictures.
#include <algorithm>

#include "engine/input/KeyCodes.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/MenuItemImage.h"
#include "game/tools/background/BackToolFocus.h"
#include "game/tools/background/CBackToolbar.h"
#include "game/tools/background/_BackContentList.h"
#include "game/tools/background/_BackToolbarSelectList.h"

using namespace engine;
namespace ck = engine::ControllerKey;

namespace {
constexpr float kPickerRowHeight = 160;
}  // namespace

_BackToolbarSelectList* CBackToolbar::_picker() const {
  Node* shown = getChildByTag(kBackPickerTag);
  if (!shown) shown = getChildByTag(kCellPickerTag);
  return dynamic_cast<_BackToolbarSelectList*>(shown);
}

void CBackToolbar::onKey(int code) {
  _BackContentList* list = getBackContentList();
  // The list lost its last row (or its frame) under the keys: they are back on the picker.
  if (m_zone == Zone::List && (!list || list->focusedRow() < 0)) m_zone = Zone::Picker;
  if (m_zone == Zone::List) {
    if (list->onKey(code)) return;
    // Off the list's left or top edge.
    if (code == ck::BUTTON_DPAD_LEFT || code == ck::BUTTON_DPAD_UP) {
      list->dropFocus();
      m_zone = code == ck::BUTTON_DPAD_LEFT ? Zone::Picker : Zone::Buttons;
      _showFocus();
    }
    return;
  }
  const bool arrowOrConfirm = code == ck::BUTTON_DPAD_UP || code == ck::BUTTON_DPAD_DOWN ||
                              code == ck::BUTTON_DPAD_LEFT || code == ck::BUTTON_DPAD_RIGHT ||
                              code == ck::BUTTON_CONFIRM;
  if (!arrowOrConfirm) return;
  if (m_zone == Zone::None) {  // the first key frames the picker's first row
    m_zone = Zone::Picker;
    m_focusRow = 0;
    _showFocus();
    return;
  }
  if (m_zone == Zone::Buttons) {
    const int count = static_cast<int>(m_buttons.size());
    if (code == ck::BUTTON_DPAD_LEFT || code == ck::BUTTON_DPAD_RIGHT)
      m_focusButton = std::clamp(m_focusButton + (code == ck::BUTTON_DPAD_LEFT ? -1 : 1), 0, std::max(0, count - 1));
    if (code == ck::BUTTON_DPAD_DOWN) m_zone = Zone::Picker;
    if (code == ck::BUTTON_CONFIRM && m_focusButton < count) m_buttons[m_focusButton]->activate();
    _showFocus();
    return;
  }
  _BackToolbarSelectList* picker = _picker();
  const int rows = picker ? static_cast<int>(picker->tids().size()) : 0;
  if (code == ck::BUTTON_DPAD_UP && m_focusRow <= 0) {
    m_zone = Zone::Buttons;
  } else if (code == ck::BUTTON_DPAD_UP || code == ck::BUTTON_DPAD_DOWN) {
    m_focusRow = std::clamp(m_focusRow + (code == ck::BUTTON_DPAD_UP ? -1 : 1), 0, std::max(0, rows - 1));
  } else if (code == ck::BUTTON_DPAD_RIGHT && list && list->takeFocus()) {
    m_zone = Zone::List;
  } else if (code == ck::BUTTON_CONFIRM && picker && m_focusRow < rows) {
    if (ui::TableViewCell* row = picker->table()->cellAtIndex(m_focusRow))
      picker->tableCellTouched(picker->table(), row);
  }
  _showFocus();
}

void CBackToolbar::_showFocus() {
  if (!m_focusFrame) return;
  const Node* target = nullptr;
  if (m_zone == Zone::Buttons && m_focusButton < static_cast<int>(m_buttons.size())) {
    target = m_buttons[m_focusButton];
  } else if (m_zone == Zone::Picker) {
    _BackToolbarSelectList* picker = _picker();
    const int rows = picker ? static_cast<int>(picker->tids().size()) : 0;
    m_focusRow = std::clamp(m_focusRow, 0, std::max(0, rows - 1));
    if (ui::TableViewCell* row = picker ? picker->table()->cellAtIndex(m_focusRow) : nullptr) {
      scrollRowIntoView(picker->table(), m_focusRow, kPickerRowHeight);
      // The row's picture, not the row: rows are wider than the picker.
      target = row->getChildrenCount() > 0 ? row->getChildren()[0] : row;
    }
  }
  frameAround(m_focusFrame, target);
}
