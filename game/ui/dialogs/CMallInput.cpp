// The shop's behaviour: dragging, flicking and snapping the goods strip, the
// arrows, the key focus and its page moves, buying, and closing.

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/Touch.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/app/SceneChange.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/SuccessBurst.h"
#include "game/ui/dialogs/CMall.h"
#include "game/ui/screens/CLobby.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Turns touches and keys into strip moves, focus changes, purchases and closing. A touch records
// what it holds when it begins, lets go of it when the finger slides off, and acts on a held buy
// or return button when it ends. Timed moves go through _moveTiles, which replaces whatever move
// is running, while a drag shifts the tiles directly. Neither needs exact limits, because update
// checks the strip on each frame and lets _snapBack pull it into range. Both input devices buy
// through _buy.
constexpr float kArrowScale = 0.8f;
constexpr float kPressedScale = 1.1f;
constexpr float kStep = 150.f;  // an arrow's or a key page's move
// Must equal the tag given to the sparkle when a tile is built, or update will not find it.
constexpr int kParticleTag = 555;
constexpr int kChestItem = 1;  // the gift chest grants fifty of it
constexpr int kChestCount = 50;

// Cuts toward zero, so -265.5 becomes -265, where floor would give -266. _snapBack relies on this
// direction.
float trunc(float v) { return float(int(v)); }

}  // namespace

// --- touch ---

bool CMall::_touchBegan(engine::Touch* touch) {
  // While the lobby fades in, the touch is still claimed but starts nothing.
  if (m_leaving) return true;
  if (m_dragArea) m_lastTouch = m_dragArea->convertToNodeSpace(touch->getLocation());
  if (isTouchOn(m_return, touch)) {
    m_pressed = m_return;
    m_return->setScale(kPressedScale);
    CThreadAudio::playEffect("sound/touch.mp3");
    return true;
  }
  for (Sprite* arrow : {m_leftArrow, m_rightArrow}) {
    if (!isTouchOn(arrow, touch)) continue;
    m_pressed = arrow;
    arrow->setScale(0.9f);
    // An arrow acts on the press, not on the release. The left one shifts the tiles right by 150
    // to bring earlier goods into view.
    _moveTiles(arrow == m_leftArrow ? kStep : -kStep, 0.5f, false, false);
    CThreadAudio::playEffect("sound/touch.mp3");
    return true;
  }
  if (isTouchOn(m_dragArea, touch)) {
    m_dragging = true;
    m_moved = false;
    for (size_t i = 0; i < m_tiles.size(); ++i) {
      Sprite* buy = buyButton(m_tiles[i]);
      if (!isTouchOn(buy, touch)) continue;
      buy->setScale(kPressedScale);
      // The touch holds the button and drags the strip at once; sliding off the button gives up
      // the purchase but keeps the drag.
      m_pressedBuy = int(i);
      CThreadAudio::playEffect("sound/Beep.mp3");
      break;
    }
  }
  return true;
}

void CMall::_touchMoved(engine::Touch* touch) {
  if (m_pressed) {
    // Sliding off cancels the press for good, since coming back does not set m_pressed again.
    if (!isTouchOn(m_pressed, touch)) {
      m_pressed->setScale(m_pressed == m_return ? 1.f : kArrowScale);
      m_pressed = nullptr;
    }
    return;
  }
  if (!m_dragging || !m_dragArea) return;
  const Vec2 p = m_dragArea->convertToNodeSpace(touch->getLocation());
  if (m_pressedBuy >= 0) {
    Sprite* buy = buyButton(m_tiles[m_pressedBuy]);
    if (!isTouchOn(buy, touch)) {
      buy->setScale(1.f);
      m_pressedBuy = -1;
    }
  }
  m_lastDelta = p.x - m_lastTouch.x;
  // The last touch point is left as it was, so slow movement adds up: two steps of 0.06 count as
  // one of 0.12 on the second event.
  if (std::fabs(m_lastDelta) < 0.1f) {
    m_lastDelta = 0.f;
    return;
  }
  if (!isTouchOn(m_dragArea, touch)) {
    m_dragging = m_moved = false;
    return;
  }
  m_moved = true;
  if (m_moving) {
    m_sinceMove = 0.f;
  } else {
    m_moving = true;
  }
  _dragBy(m_lastDelta);
  m_lastTouch = p;
}

void CMall::_touchEnded(engine::Touch* touch) {
  if (m_leaving) return;
  if (m_pressed == m_return) {
    m_pressed = nullptr;
    m_return->setScale(1.f);
    _close();
    return;
  }
  if (m_pressed) {
    // The strip already moved when the arrow was pressed, so the release only restores the size.
    m_pressed->setScale(kArrowScale);
    m_pressed = nullptr;
    return;
  }
  // Only the buy button the touch pressed buys, never one it merely ends on.
  const int pressed = m_pressedBuy;
  m_pressedBuy = -1;
  if (pressed >= 0) {
    Sprite* buy = buyButton(m_tiles[pressed]);
    if (isTouchOn(buy, touch)) {
      buy->setScale(1.f);
      if (!_buy(m_goods[pressed])) return;
    }
  }
  if (!m_dragging) return;
  // Clearing m_moving does not reset m_sinceMove until the next update, so the flick test below
  // still sees the time since the last movement.
  m_dragging = m_moved = m_moving = false;
  // A release within 0.1 s of the last movement throws the strip on by twenty times the last step:
  // a step of 6 gives 120 over half a second. A finger that rested first throws nothing.
  if (m_sinceMove < 0.1f && std::fabs(m_lastDelta) > 0.01f) {
    _moveTiles(m_lastDelta * 20.f, 0.5f, false, false);
    m_lastDelta = 0.f;
  }
}

// --- keys ---

void CMall::_key(Role role, engine::Event* event) {
  if (event->isStopped()) return;
  event->stopPropagation();  // no key reaches what lies behind the shop
  if (m_leaving) return;
  engine::RefPtr<CMall> keep(this);  // closing may drop the last reference
  switch (role) {
    case Role::BUY:
      // An empty strip leaves the focus at 0 with no tile behind it, so the index is checked
      // before use.
      if (m_focus >= 0 && m_focus < int(m_tiles.size())) {
        if (Sprite* buy = buyButton(m_tiles[m_focus])) buy->setScale(1.f);
        _buy(m_goods[m_focus]);
      }
      break;
    case Role::BACK:
      CThreadAudio::playEffect("sound/touch.mp3");
      _close();
      break;
    case Role::RIGHT: _focusRight(); break;
    case Role::LEFT: _focusLeft(); break;
    case Role::NONE: break;
  }
}

void CMall::_close() {
  if (m_popup) {
    engine::RefPtr<CMall> keep(this);
    removeFromParentAndCleanup(true);
    return;
  }
  // A lobby or fade that cannot be made leaves the shop open.
  m_leaving = fadeToScene(CLobby::scene(), 0.3f);
}

// --- the strip ---

void CMall::_stopTiles() {
  for (Sprite* tile : m_tiles) tile->stopAllActions();
  // A key page move cut short still counts, or the keys would never page again.
  if (!m_pagingAllowed) {
    m_pageMovesDone = 0;
    m_pagingAllowed = true;
  }
}

// Tiles share one offset, so their spacing holds. The old actions are stopped first because two
// relative moves running together would add up. For a page move each tile reports its own end, and
// onActionOver3 counts the reports.
void CMall::_moveTiles(float dx, float seconds, bool pageMove, bool left) {
  _stopTiles();
  for (Sprite* tile : m_tiles) {
    engine::FiniteTimeAction* move = engine::MoveBy::create(seconds, Vec2(dx, 0));
    if (pageMove) {
      tile->runAction(engine::Sequence::create({move, engine::CallFunc::create([this, left] { onActionOver3(left); })}));
    } else {
      tile->runAction(move);
    }
  }
}

void CMall::_dragBy(float dx) {
  if (m_tiles.empty()) return;
  const float quarter = getWindowWidth() / 4;
  // The strip follows the finger fully until its first tile passes a quarter of the width right of
  // centre, or its last tile the same distance left. Beyond that it moves a tenth: at width 700,
  // with the first tile at 180, a drag of 20 moves it by 2.
  const bool free = (dx > 0 && m_tiles.front()->getPositionX() < quarter) ||
                    (dx < 0 && m_tiles.back()->getPositionX() > -quarter);
  const float step = free ? dx : dx / 10;
  for (Sprite* tile : m_tiles) tile->setPositionX(tile->getPositionX() + step);
}

void CMall::update(float dt) {
  m_sinceMove = m_moving ? m_sinceMove + dt : 0.f;
  m_particleTime += dt;
  if (m_particleTime > 2.f) {
    m_particleTime = 0.f;
    for (Sprite* tile : m_tiles) {
      auto* sparkle = dynamic_cast<engine::ParticleSystem*>(tile->getChildByTag(kParticleTag));
      // Only a sparkle that has run out is restarted, so one still playing is not cut off.
      if (sparkle && !sparkle->isActive()) sparkle->resetSystem();
    }
  }
  if (m_tiles.empty()) return;
  const float W = getWindowWidth();
  const Sprite* first = m_tiles.front();
  const Sprite* last = m_tiles.back();
  // An arrow shows only when there are goods to reach on its side. At width 700 with tiles of 150,
  // the left one appears once the first centre is at -275 or less, which is 10 left of its resting
  // place.
  if (m_leftArrow) m_leftArrow->setVisible(first->getPositionX() <= trunc(-W / 2 + first->getContentSize().width / 2));
  if (m_rightArrow) m_rightArrow->setVisible(last->getPositionX() > trunc(W / 2 - last->getContentSize().width / 2));
  // Snapping waits while a drag holds the strip or an earlier snap runs.
  if (!m_snapping && !m_moved) _snapBack();
}

void CMall::_snapBack() {
  const float W = getWindowWidth();
  const Sprite* first = m_tiles.front();
  const Sprite* last = m_tiles.back();
  float shift = 0.f;
  // This is the first tile's built position cut toward zero. A tile built at -265.5 gets a home of
  // -265 and so does not count as too far right, which spares the strip a needless snap at rest.
  const float home = trunc(-W / 2 + first->getContentSize().width / 2 + 10);
  if (first->getPositionX() > home) {
    shift = home - first->getPositionX();
  } else {
    // A strip that fits returns to the position recorded when it was built; a longer one stops
    // with its last tile 10 inside the right edge.
    const float target = m_fits ? m_rightSnap : W / 2 - last->getContentSize().width / 2 - 10;
    if (target > last->getPositionX()) shift = target - last->getPositionX();
  }
  // Returning here leaves a running flick or page move alone while the strip is within range.
  if (shift == 0.f) return;
  m_snapping = true;
  _moveTiles(shift, 0.2f, false, false);
  // The pause outlasts the 0.2 s move, so the tiles are at rest before the next check. It runs on
  // the shop, not on a tile, so _stopTiles cannot cancel it and leave m_snapping set.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.25f), engine::CallFunc::create([this] { onActionOver(0); })}));
}

void CMall::onActionOver(int) { m_snapping = false; }

// --- focus ---

void CMall::_focusTile(int index, bool on) {
  if (index < 0 || index >= int(m_tiles.size())) return;
  Sprite* buy = buyButton(m_tiles[index]);
  if (!buy) return;
  if (engine::Node* glow = buy->getChildByName("animation")) glow->setVisible(on);
  if (on) {
    CUIBase::scaleEffect(buy, 1.1f, 0.5f, 0.f);
  } else {
    // The pulse must stop before the scale is restored, or it would go on changing it.
    buy->stopAllActions();
    buy->setScale(1.f);
  }
}

void CMall::_focusRight() {
  CThreadAudio::playEffect("sound/touch.mp3");
  if (m_focus >= 0 && m_focus < int(m_tiles.size()) - 1) {
    _focusTile(m_focus, false);
    ++m_focus;
    _focusTile(m_focus, true);
  }
  // Reaching the fourth tile moves the strip by one step, and only from page 0. The page number
  // changes when the move has ended, not here.
  if (m_focus > 2 && m_page < 1 && m_pagingAllowed) {
    _moveTiles(-kStep, 0.5f, true, false);
    // Set after _moveTiles on purpose: its _stopTiles call would turn the flag back on if it were
    // already cleared.
    m_pagingAllowed = false;
  }
}

void CMall::_focusLeft() {
  CThreadAudio::playEffect("sound/touch.mp3");
  if (m_focus > 0 && m_focus < int(m_tiles.size())) {
    _focusTile(m_focus, false);
    --m_focus;
    _focusTile(m_focus, true);
  }
  // With four tiles the index is at most 3, so on a later page a left press moves the strip back
  // wherever the focus is.
  if (m_focus < 4 && m_page > 0 && m_pagingAllowed) {
    _moveTiles(kStep, 0.5f, true, true);
    m_pagingAllowed = false;
  }
}

void CMall::onActionOver3(bool left) {
  // Each tile calls this once per page move. With four tiles the first three calls only count, and
  // the fourth changes the page and allows paging again.
  if (++m_pageMovesDone < int(m_tiles.size())) return;
  m_page += left ? -1 : 1;
  if (m_page < 0) m_page = 0;
  if (m_page > 2) m_page = 2;
  m_pagingAllowed = true;
  m_pageMovesDone = 0;
}

// --- buying ---

bool CMall::_buy(const Iteminfo& goods) {
  CUser* user = CUser::instance();
  const unsigned crystals = user->getCrystal();
  if (goods.m_price < 0 || crystals < unsigned(goods.m_price)) return false;
  // Type -1 stands for fifty of item 1; other goods grant their own type and count.
  const int type = goods.m_type == -1 ? kChestItem : goods.m_type;
  const int count = goods.m_type == -1 ? kChestCount : goods.m_count;
  if (type <= 0) return false;
  // A stack that cannot take the whole amount is not sold to.
  if (const CItem* held = user->getItem(unsigned(type)); held && held->getCount() + count > int(CItem::kCountMax))
    return false;
  // The item is granted before the charge, so a refused grant costs nothing.
  if (!user->addItem(unsigned(type), count)) return false;
  user->setCrystal(crystals - unsigned(goods.m_price));
  setUserCrystlsInfo();
  if (goods.m_type != -1) {
    // The report uses the first record of this type in the manager's current table, not the copy
    // made at entry. If no record has the type, nothing is reported, and the chest is left out.
    for (const auto& entry : CTGameitemInfoManager::instance()->m_gameitemMap) {
      if (entry.second->m_type != goods.m_type) continue;
      engine::Analytics::instance().buy(entry.second->m_SID, 1, double(entry.second->m_counts));
      break;
    }
  }
  onActionOver2();
  // The pictures were reset just before, so buying again during a burst starts it afresh; the
  // callback resets them once more at the end.
  playSuccessBurst(m_success[0], m_success[1], [this] { onActionOver2(); });
  return true;
}

void CMall::onActionOver2() {
  for (Sprite* picture : m_success) resetSuccessBurst(picture);
}
