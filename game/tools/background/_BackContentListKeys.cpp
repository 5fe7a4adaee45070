// The content list's keys: a frame over one switch, button or box of a row.
#include <algorithm>

#include "engine/input/KeyCodes.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextInput.h"
#include "game/tools/background/_BackContentList.h"

using namespace engine;

namespace {
const Color4F kFrame(1.f, 0.85f, 0.1f, 1.f);
constexpr float kFrameMargin = 2.f;
}  // namespace

bool _BackContentList::onKey(int code) {
  // Typing belongs to the box being edited.
  if (ui::TextInput::instance().isActive() || m_rows.empty()) return false;
  switch (code) {
    case ControllerKey::BUTTON_DPAD_UP:
      _moveFocus(-1, 0);
      return true;
    case ControllerKey::BUTTON_DPAD_DOWN:
      _moveFocus(1, 0);
      return true;
    case ControllerKey::BUTTON_DPAD_LEFT:
      _moveFocus(0, -1);
      return true;
    case ControllerKey::BUTTON_DPAD_RIGHT:
      _moveFocus(0, 1);
      return true;
    case ControllerKey::BUTTON_CONFIRM: {
      if (m_focusRow < 0 || m_focusItem >= static_cast<int>(m_reachable[m_focusRow].size())) {
        _moveFocus(0, 0);
        return true;
      }
      // Using it may rebuild the rows, and with them this list of reachables.
      std::function<void()> use = m_reachable[m_focusRow][m_focusItem].use;
      use();
      return true;
    }
    default:
      return false;
  }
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
  m_focusFrame->clear();
  const bool framed = m_focusRow >= 0 && m_focusRow < static_cast<int>(m_reachable.size()) &&
                      m_focusItem < static_cast<int>(m_reachable[m_focusRow].size());
  m_focusFrame->setVisible(framed);
  if (!framed) return;
  Node* node = m_reachable[m_focusRow][m_focusItem].node;
  // Scroll the framed row into the table's view.
  if (ui::TableViewCell* row = m_table->cellAtIndex(m_focusRow)) {
    const float height = tableCellSizeForIndex(m_table, m_focusRow).height;
    const float viewH = m_table->getContentSize().height;
    Vec2 offset = m_table->getContentOffset();
    const float top = row->getPositionY() + height + offset.y, bottom = row->getPositionY() + offset.y;
    if (top > viewH) offset.y -= top - viewH;
    if (bottom < 0) offset.y -= bottom;
    m_table->setContentOffset(offset);
  }
  const Size size = node->getContentSize();
  const Vec2 a = convertToNodeSpace(node->convertToWorldSpace(Vec2(0, 0)));
  const Vec2 b = convertToNodeSpace(node->convertToWorldSpace(Vec2(size.width, size.height)));
  const Vec2 lo(std::min(a.x, b.x) - kFrameMargin, std::min(a.y, b.y) - kFrameMargin);
  const Vec2 hi(std::max(a.x, b.x) + kFrameMargin, std::max(a.y, b.y) + kFrameMargin);
  m_focusFrame->drawRect(lo, hi, kFrame);
}
