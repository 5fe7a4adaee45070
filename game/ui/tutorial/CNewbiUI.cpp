/*
 * Runs the tutorial talk as a cycle driven by delayed actions on the overlay itself. Entering the
 * scene loads the lines for the profile's tutorial status and types the first; when a line ends,
 * plotJumpEnd() chooses between the gift, a highlight and the next line. At a highlight the cycle
 * rests until the host calls callbackEnd(), which advances the step and schedules
 * nextplotDialog(). The step counts from 1 and is copied to the profile at each change, while the
 * status is read afresh from there. The time scale belongs to the whole game, so leaving, closing
 * and destroying the overlay put it back to 1.
 */
#include "game/ui/tutorial/CNewbiUI.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/NewbieTable.h"
#include "game/data/PlotTable.h"
#include "game/profile/User.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/FrameClass.h"
#include "game/ui/common/PlotTypewriter.h"
#include "game/ui/tutorial/NewbieGift.h"
#include "game/ui/tutorial/NewbieHighlights.h"
#include "game/ui/tutorial/NewbiePause.h"

using engine::Vec2;

namespace {

// Far below zero, so that the overlay hears touches and keys ahead of the screens beneath it.
constexpr int kTouchPriority = -20000;
constexpr int kKeyPriority = -20000;
constexpr float kFirstLineDelay = 1.f;
constexpr float kLineEndDelay = 1.f;
constexpr float kTypeInterval = 0.1f;
constexpr int kFastBurst = 100;
constexpr float kPanelGrow = 0.2f;
constexpr float kPulseHalf = 0.5f;
constexpr float kArrowHalf = 0.5f;
constexpr float kArrowScale = 1.6f;
constexpr int kGiftStatus = 7;

void setTimeScale(float scale) { engine::Director::instance()->getScheduler()->setTimeScale(scale); }

// Off screen to the right, where the hole waits between highlights.
Vec2 offScreen() {
  // At a visible width of 960 this is x 2880. _buildMask() starts the hole and the glow at the
  // same point.
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  return Vec2(3 * visible.width, visible.height / 2 - 25);
}

}  // namespace

CNewbiUI* CNewbiUI::create() {
  // The listeners are made once here but registered in onEnter(). Their callbacks hold a plain
  // reference to the overlay, so they must be removed before it dies, which onExit() does.
  return engine::createWith<CNewbiUI>([](CNewbiUI& overlay) {
    if (!overlay.init()) return false;
    overlay.m_touchListener = engine::EventListenerTouchOneByOne::create();
    overlay.m_touchListener->setSwallowTouches(true);
    overlay.m_touchListener->onTouchBegan = [&overlay](engine::Touch* t, engine::Event*) {
      return overlay._touchBegan(t);
    };
    overlay.m_touchListener->onTouchMoved = [&overlay](engine::Touch* t, engine::Event*) { overlay._touchMoved(t); };
    overlay.m_touchListener->onTouchEnded = [&overlay](engine::Touch* t, engine::Event*) { overlay._touchEnded(t); };
    // A cancelled touch ends like a lifted one, so a press is not left hanging.
    overlay.m_touchListener->onTouchCancelled = [&overlay](engine::Touch* t, engine::Event*) {
      overlay._touchEnded(t);
    };
    overlay.m_keyListener = engine::EventListenerKeyboard::create();
    overlay.m_keyListener->onKeyPressed = [&overlay](engine::KeyCode key, engine::Event* e) {
      // Other keys are passed on too, with a false flag, because _giftKey() also has to stop those
      // while the gift is shown.
      overlay._giftKey(key == engine::KeyCode::KEY_KP_ENTER, e);
    };
    overlay.m_padListener = engine::EventListenerController::create();
    overlay.m_padListener->onKeyDown = [&overlay](engine::Controller*, int key, engine::Event* e) {
      overlay._giftKey(key == engine::ControllerKey::BUTTON_CONFIRM, e);
    };
    return true;
  });
}

CNewbiUI::~CNewbiUI() { setTimeScale(1.f); }

void CNewbiUI::onEnter() {
  CUIBaseLayer::onEnter();
  getEventDispatcher()->addEventListenerWithFixedPriority(m_touchListener.get(), kTouchPriority);
  getEventDispatcher()->addEventListenerWithFixedPriority(m_keyListener.get(), kKeyPriority);
  getEventDispatcher()->addEventListenerWithFixedPriority(m_padListener.get(), kKeyPriority);
  // Entering again after the mask was built, or after closing, registers the listeners but does
  // not restart the talk at step 1.
  if (m_mask || m_closed) return;
  setDialogStep(1);
  const int status = CUser::instance()->getUInewbieStatus();
  _build();
  _loadTalks(status);
  // The label is looked up when the delay ends, not now, so the text goes to whichever label the
  // panel holds then.
  runAction(engine::Sequence::create({engine::DelayTime::create(kFirstLineDelay), engine::CallFunc::create([this] {
                                        _typeLine(getSpeechLabel(), m_dialogStep);
                                      })}));
}

void CNewbiUI::onExit() {
  setTimeScale(1.f);
  getEventDispatcher()->removeEventListener(m_touchListener.get());
  getEventDispatcher()->removeEventListener(m_keyListener.get());
  getEventDispatcher()->removeEventListener(m_padListener.get());
  CUIBaseLayer::onExit();
}

void CNewbiUI::setDialogStep(int step) {
  m_dialogStep = step;
  CUser::instance()->setUInewbieStep(step);
}

void CNewbiUI::addDialogStep() { setDialogStep(m_dialogStep + 1); }

void CNewbiUI::_loadTalks(int status) {
  // A status without a list leaves the talks empty. _line() then returns an empty string and
  // callbackEnd() returns 0.
  m_talks.clear();
  const CTNewbieManager* table = CTNewbieManager::instance();
  switch (status) {
    case 1: table->getlobbytalks(m_talks); break;
    case 2: table->getDragonselecttalks(m_talks); break;
    case 3: table->getlobbytalks2(m_talks); break;
    case 4: table->getlevelselecttalks(m_talks); break;
    case 5: table->getlevelselecttalks2(m_talks); break;
    case 6: table->getskillselecttalks(m_talks); break;
    case 7: table->getlevelselecttalks3(m_talks); break;
    default: break;
  }
}

std::string CNewbiUI::_line(int step) const {
  // Steps count from 1 and the list from 0: with three lines, step 3 reads index 2 and step 4
  // gives an empty string.
  return step >= 1 && size_t(step) <= m_talks.size() ? m_talks[size_t(step) - 1]->m_content : std::string();
}

void CNewbiUI::_typeLine(engine::Label* label, int step) { plotJump(kTypeInterval, label, _line(step), 0, true); }

void CNewbiUI::plotJump(float interval, engine::Label* label, const std::string& text, size_t pos, bool clear) {
  // The typing state is shared with the free function ::plotJump, which needs the leading colons
  // because this member has the same name. The burst is a function, so a change of the pause
  // counts at its next call: 100 below one second, otherwise 1.
  auto typing = std::make_shared<PlotTyping>();
  typing->interval = interval;
  typing->pageDelay = CTPlotManager::instance()->m_newline_delay;
  typing->endDelay = kLineEndDelay;
  typing->burst = [] { return CNewbiePause::instance()->m_seconds < 1.f ? kFastBurst : 1; };
  typing->onEnd = [this] { plotJumpEnd(); };
  ::plotJump(label, text, pos, clear, typing);
}

void CNewbiUI::_afterPause(float seconds, std::function<void()> then) {
  // The wait is an action of the overlay, not of the speech panel, so clearing the panel or its
  // label does not cancel it.
  runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))}));
}

void CNewbiUI::plotJumpEnd() {
  const int status = CUser::instance()->getUInewbieStatus();
  const float pause = CNewbiePause::instance()->m_seconds;
  if (status == kGiftStatus) {
    _afterPause(2 * pause, [this] { ShowNewbieGift(); });
    return;
  }
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  SNewbieHighlight highlight;
  // At an action step the dialog step stays where it is, and callbackEnd() moves it on once the
  // host reports.
  if (newbieActionHighlight(status, m_dialogStep, visible, frameClass() == FrameClass::P, highlight)) {
    _place(highlight);
    if (newbieCallsHost(status, m_dialogStep) && m_hostCallback) m_hostCallback();
    return;
  }
  if (m_talks.size() < size_t(m_dialogStep)) return;
  addDialogStep();
  if (m_talks.size() >= size_t(m_dialogStep)) {
    _afterPause(pause, [this] { nextplotDialog(); });
  } else if (newbieFinalHighlight(status, visible, highlight)) {
    _place(highlight);
  }
}

int CNewbiUI::callbackEnd() {
  ++m_endCalls;
  const int status = CUser::instance()->getUInewbieStatus();
  if (!newbieAcceptsReport(status, m_dialogStep) || m_talks.size() < size_t(m_dialogStep)) return 0;
  addDialogStep();
  // The report of the last step is taken and returns 1, but no line follows, so the highlight
  // stays in place.
  if (m_talks.size() < size_t(m_dialogStep)) return 1;
  if (m_mask) m_mask->setPosition(offScreen());
  if (m_glow) m_glow->setPosition(offScreen());
  if (m_arrow) m_arrow->setVisible(false);
  if (newbieHidesPanel(status, m_dialogStep)) _hideSpeech();
  _afterPause(CNewbiePause::instance()->m_seconds, [this] { nextplotDialog(); });
  return 1;
}

void CNewbiUI::_place(const SNewbieHighlight& h) {
  if (m_mask) {
    m_mask->setPosition(h.target);
    // A null texture or a scale of zero or less in the highlight means that the present one is
    // kept.
    if (h.stencil && m_stencil) m_stencil->setTexture(h.stencil);
    if (h.maskScale > 0.f) m_mask->setScale(h.maskScale);
  }
  if (m_glow) {
    m_glow->setPosition(h.target);
    if (h.glow) m_glow->setTexture(h.glow);
    if (h.glowScale > 0.f) {
      // The former pulse must stop first, or two endless actions would set the scale against each
      // other.
      m_glow->stopAllActions();
      m_glow->setScale(h.glowScale);
      m_glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
          {engine::ScaleTo::create(kPulseHalf, h.pulse), engine::ScaleTo::create(kPulseHalf, h.glowScale)})));
    }
  }
  if (!m_arrow) return;
  m_arrow->setVisible(true);
  if (h.keepArrow) return;
  m_arrow->stopAllActions();
  m_arrow->setPosition(h.arrowFrom);
  m_arrow->setRotation(h.arrowRotation);
  m_arrow->setFlippedX(h.arrowMirrored);
  m_arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::MoveTo::create(kArrowHalf, h.arrowTo), engine::MoveTo::create(kArrowHalf, h.arrowFrom)})));
}

void CNewbiUI::_hideSpeech() {
  engine::Node* panel = getSpeechPanel();
  if (!panel) return;
  // Without this, a growth still under way would open the panel again. Stopping the label's
  // actions likewise cancels typing that nextplotDialog() has scheduled but not begun.
  panel->stopAllActions();
  panel->setScale(0.f);
  if (engine::Label* label = getSpeechLabel()) {
    label->stopAllActions();
    label->setString("");
  }
}

void CNewbiUI::nextplotDialog() {
  engine::Node* panel = getSpeechPanel();
  if (!panel) return;
  panel->setScale(0.f);
  if (engine::Label* old = getSpeechLabel()) {
    old->setString("");
    // The old label has to go before the new one is made, since both carry the same name and
    // getSpeechLabel() searches by name.
    old->removeFromParentAndCleanup(true);
  }
  const int status = CUser::instance()->getUInewbieStatus();
  // This is the panel's width scale; its height grows to 1. The new label needs the same number to
  // undo the squeeze on its letters.
  float s = status == 3 ? 0.5f : 0.6f;
  if (status == 2 && m_dialogStep == 2) s = 0.7f;
  if (status == 2 && m_dialogStep == 3) s = 0.9f;
  if (status == 2 && m_dialogStep == 4) s = 0.5f;
  if (status == 6) s = 0.7f;
  panel->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.1f), engine::ScaleTo::create(kPanelGrow, s, 1.f)}));
  engine::Label* label = _newSpeechLabel(s, 21.f);
  if (!label) return;
  // Typing starts at 0.5 seconds, after the panel has opened at 0.3. The action belongs to the
  // label, so removing the label also drops this pointer to it.
  label->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.5f), engine::CallFunc::create([this, label] { _typeLine(label, m_dialogStep); })}));
}

void CNewbiUI::ShowNewbieGift() {
  if (CUser::instance()->getUInewbieStatus() != kGiftStatus) return;
  _showGiftPanel();
}

void CNewbiUI::_takeGift() {
  if (m_granted) {
    _close();
    return;
  }
  grantNewbieGift(true);
  m_granted = true;
  // The host is told before closing, because closing may release the overlay and its callback.
  // After a skip m_granted is already set, and the button closes without this call.
  if (m_hostCallback) m_hostCallback();
  _close();
}

void CNewbiUI::skipNewbieUI() {
  if (m_granted) return;
  grantNewbieGift(false);
  m_granted = true;
  // The gift panel shows what the skip granted; its button closes the overlay.
  _showGiftPanel();
}

void CNewbiUI::_giftKey(bool confirm, engine::Event* event) {
  // An event that was already stopped is left alone, so one press is not handled twice.
  if (!isGiftShown() || m_closed || event->isStopped()) return;
  event->stopPropagation();  // the gift panel covers the host: no key reaches it
  if (confirm) _takeGift();
}

void CNewbiUI::_close() {
  if (m_closed) return;
  // Set before the removal, so a nested call returns at once.
  m_closed = true;
  setTimeScale(1.f);
  engine::RefPtr<CNewbiUI> keep(this);  // a touch handler of ours may be the caller
  removeFromParentAndCleanup(true);
}
