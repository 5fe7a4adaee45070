// The item dialog's input: touches on its buttons and the list (dragged only
// once the tutorial is over, damped past its ends, flung on a quick release),
// the list's snap-back each frame, and the key focus over the start button
// and the rows.

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/input/Event.h"
#include "engine/input/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/ButtonGlow.h"
#include "game/ui/dialogs/CItemSelectUI.h"

using namespace engine;

namespace {

// The list can be dragged only at status 8; at status 4 the list answers only the buy button of an
// item whose type is 4. The two fours are unrelated: one is a tutorial status, the other an item
// type.
constexpr int kFinishedStatus = 8;
constexpr int kTutorialStatus = 4;
constexpr int kTutorialItem = 4;
constexpr int kBuyButtonTag = 55;
// The start button rests below full size and grows to 0.7 when touched, while the arrows, the
// close button and the buy buttons go from 1 to kPressedScale.
constexpr float kStartScale = 0.65f;
constexpr float kPressedScale = 1.1f;

Node* buyButton(const CItemSelectUI::Iteminfo& info) { return info.row->getChildByTag(kBuyButtonTag); }

// A buy button has no pressed flag of its own: a scale above 1 is the mark. A buy button resting
// at a scale above 1 would count as pressed in _drag and _touchEnded.
bool pressed(const Node* button) { return button && button->getScaleX() > 1.f; }

}  // namespace

Node* CItemSelectUI::getBuyButton(int row) const {
  // The row is checked too, because buyButton() dereferences it.
  return row >= 0 && row < int(m_items.size()) && m_items[size_t(row)].row ? buyButton(m_items[size_t(row)]) : nullptr;
}

// Gives the point in the list area's own coordinates, which is what lets _drag compare it with a
// rectangle starting at 0, 0.
Vec2 CItemSelectUI::_listPoint(Touch* touch) const {
  const Node* area = getListArea();
  return area ? area->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool CItemSelectUI::_touchBegan(Touch* touch) {
  // A closed dialog still claims the touch; the later phases then ignore it.
  if (m_closed) return true;
  if (m_upArrow && isTouchOn(m_upArrow, touch)) {
    _pressArrow(m_upArrow, 50.f);
    return true;
  }
  if (m_downArrow && isTouchOn(m_downArrow, touch)) {
    _pressArrow(m_downArrow, -50.f);
    return true;
  }
  if (m_closeButton && isTouchOn(m_closeButton, touch)) {
    m_closeButton->setScale(kPressedScale);
    m_focused = m_closeButton;
    CThreadAudio::playEffect("sound/touch.mp3");
    return true;
  }
  if (m_startButton && isTouchOn(m_startButton, touch)) {
    m_focused = m_startButton;
    m_startButton->setScale(0.7f);
    CThreadAudio::playEffect("sound/button.mp3");
    return true;
  }
  if (isTouchOn(getListArea(), touch)) {
    const int status = CUser::instance()->getUInewbieStatus();
    // The drag does not rule out a buy press: the same touch goes on to _pressBuyButton below, and
    // _drag cancels the press once the finger leaves the button.
    if (status == kFinishedStatus) {
      m_dragging = true;
      m_dragMoved = false;
      m_lastDragPoint = _listPoint(touch);
    }
    // This is the one path that can return false: outside the buy step, or when the finger misses
    // the tutorial item's button.
    if (status == kTutorialStatus) return _newbieAtBuyStep() && _pressBuyButton(touch, true);
    _pressBuyButton(touch, false);
  }
  return true;
}

void CItemSelectUI::_pressArrow(Sprite* arrow, float dy) {
  m_focused = arrow;
  arrow->setScale(kPressedScale);
  _moveRows(dy, 0.5f);
}

// Presses the first matching button and stops, so one touch marks at most one item.
bool CItemSelectUI::_pressBuyButton(Touch* touch, bool onlyTutorialItem) {
  for (const Iteminfo& info : m_items) {
    Node* button = buyButton(info);
    if (!button || (onlyTutorialItem && info.type != kTutorialItem) || !isTouchOn(button, touch)) continue;
    button->setScale(kPressedScale);
    CThreadAudio::playEffect("sound/Beep.mp3");
    return true;
  }
  return false;
}

void CItemSelectUI::_moveRows(float dy, float seconds) {
  for (Sprite* row : m_rows) {
    // A new move replaces the one still running instead of adding to it, so rows that were given
    // the same dy stay evenly spaced.
    row->stopAllActions();
    if (seconds > 0.f)
      row->runAction(MoveBy::create(seconds, Vec2(0, dy)));
    else
      row->setPositionY(row->getPositionY() + dy);
  }
}

void CItemSelectUI::_touchMoved(Touch* touch) {
  if (m_closed) return;
  if (m_focused && (m_focused == m_upArrow || m_focused == m_downArrow)) {
    // Sliding off drops the focus as well as the scale, so sliding back on does not press the
    // arrow again. The start button below works the same way.
    if (!isTouchOn(m_focused, touch)) {
      m_focused->setScale(1.f);
      m_focused = nullptr;
    }
    return;
  }
  if (m_focused && m_focused == m_startButton) {
    if (!isTouchOn(m_startButton, touch)) {
      m_startButton->setScale(kStartScale);
      m_focused = nullptr;
    }
    return;
  }
  if (m_focused && m_focused == m_closeButton) {
    if (!isTouchOn(m_closeButton, touch)) m_closeButton->setScale(1.f);
    return;
  }
  if (m_dragging) _drag(touch);
}

void CItemSelectUI::_drag(Touch* touch) {
  const Vec2 p = _listPoint(touch);
  for (const Iteminfo& info : m_items) {
    Node* button = buyButton(info);
    if (!pressed(button) || isTouchOn(button, touch)) continue;
    button->setScale(1.f);
    break;
  }
  const float d = p.y - m_lastDragPoint.y;
  m_dragDelta = d;
  // A step this small counts as standing still and leaves nothing to fling. The last point is not
  // updated, so slow movement adds up: after two steps of 0.06 the second one measures 0.12 and
  // moves the rows.
  if (std::fabs(d) < 0.1f) {
    m_dragDelta = 0.f;
    return;
  }
  const Node* area = getListArea();
  const Size areaSize = area ? area->getContentSize() : Size();
  // Leaving the list ends the drag at once, so _touchEnded flings nothing, and clearing
  // m_dragMoved lets update() snap the rows back.
  if (!Rect(0, 0, areaSize.width, areaSize.height).containsPoint(p)) {
    m_dragging = false;
    m_dragMoved = false;
    return;
  }
  m_dragMoved = true;
  // The first moving step starts the clock and later ones reset it, so at release m_sinceLastMove
  // tells how long the finger has rested.
  if (m_moveTimerOn)
    m_sinceLastMove = 0.f;
  else
    m_moveTimerOn = true;
  if (!m_rows.empty()) {
    const float H = _windowHeight();
    // Row positions count from the middle of the window. With H = 400 and d = -20, the rows follow
    // fully while the first one is above -100; below that they move only -2.
    const bool free =
        (d < 0 && m_rows.front()->getPositionY() > -H / 4) || (d > 0 && m_rows.back()->getPositionY() < H / 4);
    _moveRows(free ? d : d / 10.f, 0.f);
  }
  m_lastDragPoint = p;
}

void CItemSelectUI::_touchEnded(Touch* touch) {
  if (m_closed) return;
  if (m_closeButton && isTouchOn(m_closeButton, touch)) {
    m_closeButton->setScale(1.f);
    close();
    return;
  }
  if (m_focused && m_focused == m_startButton && isTouchOn(m_startButton, touch)) {
    m_startButton->setScale(kStartScale);
    m_focused = nullptr;
    start();
    return;
  }
  if (m_focused && (m_focused == m_upArrow || m_focused == m_downArrow)) {
    m_focused->setScale(1.f);
    m_focused = nullptr;
    return;
  }
  for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
    Node* button = buyButton(m_items[i]);
    if (!pressed(button) || !isTouchOn(button, touch)) continue;
    // The scale goes back before buy(), since it is also the pressed mark.
    button->setScale(1.f);
    buy(i);
  }
  if (!m_dragging) return;
  m_dragging = false;
  m_dragMoved = false;
  m_moveTimerOn = false;
  // A release within 0.1 s of the last moving step throws the rows 20 times that step: a step of 6
  // gives 120 over half a second. With m_dragMoved already cleared, _snapBack can cut the throw
  // short once the list passes an end.
  if (m_sinceLastMove < 0.1f && std::fabs(m_dragDelta) > 0.01f) _moveRows(20.f * m_dragDelta, 0.5f);
  m_dragDelta = 0.f;
}

void CItemSelectUI::update(float dt) {
  if (m_moveTimerOn)
    m_sinceLastMove += dt;
  else
    m_sinceLastMove = 0.f;
  // No snap-back starts while one is running or while a drag is moving the rows, or it would pull
  // against the finger.
  if (m_rows.empty() || m_snapping || m_dragMoved) return;
  _snapBack();
}

void CItemSelectUI::_snapBack() {
  const float H = _windowHeight();
  const Sprite* first = m_rows.front();
  const Sprite* last = m_rows.back();
  const float h = first->getContentSize().height;
  // With H = 400 and h = 80 the first row rests at 150 and, unless m_listFits, the last at -160.
  // The top is tested first, so it wins when both ends are off.
  const float top = std::trunc(H / 2 - h / 2 - 10);
  float dy = 0.f;
  if (first->getPositionY() < top) {
    dy = top - first->getPositionY();
  } else {
    const float bottom = m_listFits ? m_listRestBottom : -H / 2 + h / 2;
    if (last->getPositionY() <= bottom) return;
    dy = bottom - last->getPositionY();
  }
  _moveRows(dy, 0.2f);
  m_snapping = 1;
  // The wait outlasts the 0.2 s move, so m_snapping drops only after the rows have arrived;
  // otherwise update() would restart the move every frame. It runs on the dialog because _moveRows
  // stops the rows' own actions.
  runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([this] { onActionOver(0); })}));
}

void CItemSelectUI::onActionOver(int) { m_snapping = 0; }

void CItemSelectUI::_key(Key key, Event* event) {
  if (event->isStopped() || m_closed) return;
  switch (key) {
    case KEY_CONFIRM:
      CThreadAudio::playEffect("sound/touch.mp3");
      if (m_focused && m_focused == m_startButton) {
        // Consumed too, so that the map below opens no second dialog.
        event->stopPropagation();
        start();
        return;
      }
      // Reached only when the start button is not focused, so an index left at 0 by _moveFocus
      // buys nothing while that button has the focus.
      if (m_focusIndex >= 0 && m_focusIndex < static_cast<int>(m_items.size()) && buyButton(m_items[m_focusIndex]))
        buy(m_focusIndex);
      break;
    case KEY_CLOSE:
      CThreadAudio::playEffect("sound/touch.mp3");
      event->stopPropagation();
      close();
      return;
    case KEY_SIDE: CThreadAudio::playEffect("sound/touch.mp3"); break;
    case KEY_UP:
    case KEY_DOWN:
      CThreadAudio::playEffect("sound/touch.mp3");
      _moveFocus(key == KEY_UP);
      break;
    case KEY_OTHER: break;
  }
  event->stopPropagation();
}

Node* CItemSelectUI::_focusNode(int index, bool startButton) const {
  if (startButton) return m_startButton;
  return index >= 0 && index < static_cast<int>(m_rows.size()) ? m_rows[index] : nullptr;
}

void CItemSelectUI::_moveFocus(bool up) {
  const bool onStart = m_focused && m_focused == m_startButton;
  const bool onRow = !onStart && m_focused && m_focused == _focusNode(m_focusIndex, false);
  // Keys move the focus only from the start button or from the row at m_focusIndex; a focused
  // arrow or close button is left alone.
  if ((!onStart && !onRow) || m_rows.empty()) return;
  const int n = static_cast<int>(m_rows.size());
  if (Node* glow = m_focused->getChildByName("animation")) glow->setVisible(false);
  // The running effect is stopped before the scale is reset, or it would go on changing the scale.
  m_focused->stopAllActions();
  m_focused->setScale(onStart ? kStartScale : 1.f);

  bool toStart = false;
  int index = 0;
  // The start button closes a ring between the last row and the first. With three rows, down goes
  // from start to 0, 1, 2 and back to start, and up from start goes to 2.
  if (onStart) {
    index = up ? n - 1 : 0;
  } else if (up) {
    toStart = m_focusIndex == 0;
    index = toStart ? 0 : m_focusIndex - 1;
  } else {
    toStart = m_focusIndex == n - 1;
    index = toStart ? 0 : m_focusIndex + 1;
  }
  m_focused = _focusNode(index, toStart);
  m_focusIndex = index;
  if (!m_focused) return;
  CUIBase::scaleEffect(m_focused, 1.1f, 0.5f, 0.f);
  restartButtonGlow(m_focused);
}
