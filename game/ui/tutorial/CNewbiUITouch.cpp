// The tutorial overlay's touches: its skip and speed buttons, the gift button,
// and the hole, through which touches reach the host screen below.

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/profile/User.h"
#include "game/ui/common/CUIListeners.h"
#include "game/ui/tutorial/CNewbiUI.h"
#include "game/ui/tutorial/NewbiePause.h"
#include "game/ui/tutorial/NewbieUIskip.h"

namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kSpeedScaleX = 0.76f, kSpeedPressedScaleX = 0.85f;
constexpr float kFastTimeScale = 3.f;
constexpr int kGiftStatus = 7;

// The null check comes first, so a button that was not made simply counts as not hit, and a hidden
// one takes no touch.
bool visibleAndHit(const engine::Node* button, const engine::Touch* touch) {
  return button && button->isVisible() && isTouchOn(button, touch);
}

}  // namespace

// Every press that calls this with true has to be followed by a call with false, from _touchMoved
// or _touchEnded. The time scale belongs to the director's scheduler, not to this overlay, so
// otherwise the game would keep running at three times its speed.
void CNewbiUI::_speed(bool held) {
  if (!m_speedButton) return;
  m_speedButton->setScaleX(held ? kSpeedPressedScaleX : kSpeedScaleX);
  engine::Director::instance()->getScheduler()->setTimeScale(held ? kFastTimeScale : 1.f);
  CNewbiePause::instance()->m_seconds = held ? CNewbiePause::kHeld : CNewbiePause::kReleased;
}

// Over the hole a touch goes on to the host, except at the steps where the
// host runs its own demonstration; anywhere else the overlay keeps it.
void CNewbiUI::_passThroughHole(engine::Touch* touch) {
  // Without a glow there is no hole to test against, so the listener keeps the swallow setting it
  // had.
  if (!m_glow) return;
  const int status = CUser::instance()->getUInewbieStatus();
  const bool demonstration = (status == 2 || status == 6) && m_dialogStep == 1;
  // At status 2 with dialog step 1 even a touch on the hole is swallowed; at step 2 the same touch
  // passes through.
  m_touchListener->setSwallowTouches(!isTouchOn(m_glow, touch) || demonstration);
}

// The two buttons are tested before the hole, so they win where they overlap it. A touch that is
// let through returns false, and the gift is looked at only for touches the overlay keeps.
bool CNewbiUI::_touchBegan(engine::Touch* touch) {
  m_pressed = nullptr;
  if (m_closed) return false;
  if (visibleAndHit(m_skipButton, touch)) {
    m_skipButton->setScale(kPressedScale);
    m_pressed = m_skipButton;
    return true;
  }
  if (visibleAndHit(m_speedButton, touch)) {
    _speed(true);
    m_pressed = m_speedButton;
    return true;
  }
  _passThroughHole(touch);
  if (!m_touchListener->isSwallowTouches()) return false;
  engine::Node* gift = getChildByName("awardbutton");
  if (visibleAndHit(gift, touch) && (m_granted || CUser::instance()->getUInewbieStatus() == kGiftStatus)) _takeGift();
  return true;
}

// Sliding off a button undoes its press and forgets it. Sliding back on does not press it again,
// and the later release is treated as a touch on no button.
void CNewbiUI::_touchMoved(engine::Touch* touch) {
  if (m_pressed && m_pressed == m_skipButton && !isTouchOn(m_skipButton, touch)) {
    m_skipButton->setScale(1.f);
    m_pressed = nullptr;
  }
  if (m_pressed && m_pressed == m_speedButton && !isTouchOn(m_speedButton, touch)) {
    _speed(false);
    m_pressed = nullptr;
  }
  _passThroughHole(touch);
}

void CNewbiUI::_touchEnded(engine::Touch* touch) {
  engine::Node* pressed = m_pressed;
  m_pressed = nullptr;
  if (pressed && pressed == m_speedButton) {
    _speed(false);
  } else if (pressed && pressed == m_skipButton) {
    m_skipButton->setScale(1.f);
    // The release must still be on the button, and the name lookup keeps a second dialog from
    // opening over the first.
    if (visibleAndHit(m_skipButton, touch) && !getChildByName(NewbieUIskip::kName)) {
      if (NewbieUIskip* dialog = NewbieUIskip::create([this] { skipNewbieUI(); }))
        addChild(dialog, kSkipDialogZ, NewbieUIskip::kName);
    }
  } else {
    _passThroughHole(touch);
  }
}
