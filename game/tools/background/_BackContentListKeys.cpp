// The content list's keys: a frame over one switch, button or box of a row.
#include <algorithm>

#include "engine/input/KeyCodes.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextInput.h"
#include "game/tools/background/BackToolFocus.h"
#include "game/tools/background/_BackContentList.h"

using namespace engine;

bool _BackContentList::onKey(int code) {
  // Typing belongs to the box being edited.
  if (ui::TextInput::instance().isActive() || m_focusRow < 0 || m_rows.empty()) return false;
  switch (code) {
    case ControllerKey::BUTTON_DPAD_UP:
      if (m_focusRow == 0) return false;
      _moveFocus(-1, 0);
      return true;
    case ControllerKey::BUTTON_DPAD_DOWN:
      _moveFocus(1, 0);
      return true;
    case ControllerKey::BUTTON_DPAD_LEFT:
      if (m_focusItem == 0) return false;
      _moveFocus(0, -1);
      return true;
    case ControllerKey::BUTTON_DPAD_RIGHT:
      _moveFocus(0, 1);
      return true;
    case ControllerKey::BUTTON_CONFIRM: {
      if (m_focusItem >= static_cast<int>(m_reachable[m_focusRow].size())) return true;
      // Using it may rebuild the rows, and with them this list of reachables.
      std::function<void()> use = m_reachable[m_focusRow][m_focusItem].use;
      use();
      return true;
    }
    default:
      return false;
  }
}

bool _BackContentList::takeFocus() {
  if (m_rows.empty()) return false;
  m_focusRow = -1;
  _moveFocus(0, 0);
  return true;
}

void _BackContentList::dropFocus() {
  m_focusRow = -1;
  _showFocus();
}

// Moves the frame by rows and along the row, staying inside the list; the
// first key frames the newest row's first switch.
void _BackContentList::_moveFocus(int rows, int items) {
  const int count = static_cast<int>(m_reachable.size());
  if (count == 0) {
    m_focusRow = -1;
  } else if (m_focusRow < 0) {
    m_focusRow = 0;
    m_focusItem = 0;
  } else {
    m_focusRow = std::clamp(m_focusRow + rows, 0, count - 1);
    const int along = static_cast<int>(m_reachable[m_focusRow].size());
    m_focusItem = along == 0 ? 0 : std::clamp(m_focusItem + items, 0, along - 1);
  }
  _showFocus();
}

void _BackContentList::_showFocus() {
  const bool framed = m_focusRow >= 0 && m_focusRow < static_cast<int>(m_reachable.size()) &&
                      m_focusItem < static_cast<int>(m_reachable[m_focusRow].size());
  if (framed) scrollRowIntoView(m_table, m_focusRow, tableCellSizeForIndex(m_table, m_focusRow).height);
  frameAround(m_focusFrame, framed ? m_reachable[m_focusRow][m_focusItem].node : nullptr);
}
