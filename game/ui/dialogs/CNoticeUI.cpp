/*
 * Shows a picture notice with one button, and turns its page or closes it on a confirm. create
 * only stores the callback and the input handlers; onEnter attaches them and builds the nodes,
 * both according to m_noticeType, and onExit detaches them. A touch has to start and end on the
 * button, a key has only to be the confirm key, and both ways meet in _confirm. There m_page
 * decides whether a NOTICE has another page to show, while the award types close at once. m_closed
 * blocks further confirms once closing has begun.
 */
#include "game/ui/dialogs/CNoticeUI.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/AddPicture.h"

using engine::Vec2;

namespace {

constexpr float kPanelWidth = 500.f;
constexpr float kPanelHeight = 340.f;
constexpr int kButtonTag = 2;
constexpr float kPressedScale = 1.1f;
// The award notices open over the sign-in calendar, whose keyboard listener
// sits at -100: theirs comes before it so that their keys reach them.
constexpr int kNoticeTouchPriority = -20000;
// Lower numbers are served first, so an award open together with a plain NOTICE gets the touches
// before it, and the keys likewise.
constexpr int kAwardTouchPriority = -200000;
constexpr int kNoticeKeyboardPriority = -100;
constexpr int kAwardKeyboardPriority = -20000;

const char* captionPicture(int type) {
  switch (type) {
    case CNoticeUI::SKILL_AWARD: return "getskillword.png";
    case CNoticeUI::DRAGON_AWARD: return "getdragonword.png";
    default: return "notifypic1word.png";
  }
}

// Scaled across so that the picture spans the panel.
void spanPanel(engine::Sprite* sprite) {
  // Null is accepted, so the result of atTop can be passed straight in. A picture 250 wide gets
  // 500 / 250 = 2; a width of 0 is skipped because it cannot be divided by.
  if (sprite && sprite->getContentSize().width > 0) sprite->setScaleX(kPanelWidth / sprite->getContentSize().width);
}

}  // namespace

CNoticeUI* CNoticeUI::create(std::function<void()> callback) {
  return engine::createWith<CNoticeUI>([&callback](CNoticeUI& notice) {
    if (!notice.init()) return false;
    notice.m_callback = std::move(callback);
    CUIListeners& l = notice.m_listeners;
    // The handlers hold a plain reference to the notice, which works because they are attached in
    // onEnter and detached in onExit.
    l.touch().onTouchBegan = [&notice](engine::Touch* t, engine::Event*) { return notice._touchBegan(t); };
    l.touch().onTouchMoved = [&notice](engine::Touch* t, engine::Event*) { notice._touchMoved(t); };
    l.touch().onTouchEnded = [&notice](engine::Touch* t, engine::Event*) { notice._touchEnded(t); };
    l.keyboard().onKeyPressed = [&notice](engine::KeyCode key, engine::Event* e) {
      notice._key(key == engine::KeyCode::KEY_KP_ENTER, e);
    };
    // Releases, repeats and axis moves never confirm, but they still go through _key so that it
    // stops them.
    l.keyboard().onKeyReleased = [&notice](engine::KeyCode, engine::Event* e) { notice._key(false, e); };
    l.controller().onKeyDown = [&notice](engine::Controller*, int key, engine::Event* e) {
      engine::log("APP", "CNoticeUI::onKeyDown, type:%d, code:%d", notice.m_noticeType, key);
      notice._key(key == engine::ControllerKey::BUTTON_CONFIRM, e);
    };
    auto swallow = [&notice](engine::Controller*, int, engine::Event* e) { notice._key(false, e); };
    l.controller().onKeyUp = swallow;
    l.controller().onKeyRepeat = swallow;
    l.controller().onAxisEvent = swallow;
    return true;
  });
}

void CNoticeUI::onEnter() {
  CUIBaseLayer::onEnter();
  // The type is read here for the priorities and again in _build for the pictures; changing it
  // after the notice has entered reaches neither.
  const bool award = m_noticeType != NOTICE;
  m_listeners.attach(this, award ? kAwardTouchPriority : kNoticeTouchPriority,
                     award ? kAwardKeyboardPriority : kNoticeKeyboardPriority);
  // The button marks that the nodes exist, so a second entry attaches the listeners again without
  // building twice.
  if (!m_button) _build();
}

void CNoticeUI::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void CNoticeUI::_build() {
  const engine::Size visible = engine::Director::instance()->getVisibleSize();
  const bool award = m_noticeType != NOTICE;
  engine::LayerColor* dim =
      engine::LayerColor::create(engine::Color4B(5, 5, 5, award ? 50 : 180), visible.width, visible.height);
  if (!dim) return;
  addChild(dim);
  if (engine::Sprite* guide = engine::Sprite::create("tvlead.png")) {
    const engine::Size s = guide->getContentSize();
    guide->setPosition(Vec2(visible.width - s.width / 2, s.height / 2));
    addChild(guide);
  }
  auto* panel = engine::ui::Scale9Sprite::create("giftpanel0.png", engine::Rect(20, 20, 20, 20));
  if (!panel) return;
  panel->setPreferredSize(engine::Size(kPanelWidth, kPanelHeight));
  panel->setPosition(Vec2(visible.width / 2, visible.height / 2));
  dim->addChild(panel);

  if (engine::Sprite* button = engine::Sprite::create("levelupbutton1.png")) {
    const engine::Size s = button->getContentSize();
    button->setPosition(Vec2(kPanelWidth / 2, s.height / 2 + 5));
    panel->addChild(button, 1, kButtonTag);
    addPicture(button, award ? "receiveAward.png" : "knowword.png", Vec2(s.width / 2, s.height / 2));
    CUIBase::scaleEffect(button, 1.1f, 0.5f, 0.f);
    m_button = button;
  }
  // Along the panel's top edge, raised by the offset.
  auto atTop = [panel](const char* file, float raise) {
    // Added at height 0 and moved afterwards, because the place depends on the loaded picture's
    // height. With raise 30 a picture 60 high gets y = 340 - 30 + 30 = 340, its centre on the
    // panel's edge; with raise 0 its top meets the edge.
    engine::Sprite* sprite = addPicture(panel, file, Vec2(kPanelWidth / 2, 0));
    if (sprite) sprite->setPosition(Vec2(kPanelWidth / 2, kPanelHeight - sprite->getContentSize().height / 2 + raise));
    return sprite;
  };
  spanPanel(atTop("freamtop.png", 0));
  if (engine::Sprite* bar = atTop("colourbar.png", 15)) {
    bar->setScaleX(1.25f);
    bar->setScaleY(1.1f);
  }
  atTop(award ? "notifybar2.png" : "notifybar.png", 30);
  if (engine::Sprite* bottom = engine::Sprite::create("ui/sign_button_bar.png")) {
    bottom->setPosition(Vec2(kPanelWidth / 2, bottom->getContentSize().height / 2 - 10));
    spanPanel(bottom);
    panel->addChild(bottom);
  }

  m_picture = engine::Sprite::create(m_noticeType == DRAGON_AWARD ? "notifypic2.png" : "notifypic1.png");
  // The button is already in place here, so a missing picture ends the building early but the
  // notice can still be closed.
  if (!m_picture) return;
  m_picture->setPosition(Vec2(kPanelWidth / 2, 170));
  panel->addChild(m_picture, 1, "notifypic");
  m_caption = engine::Sprite::create(captionPicture(m_noticeType));
  if (!m_caption) return;
  const float middle = m_picture->getContentSize().width / 2, half = m_caption->getContentSize().height / 2;
  // The caption is a child of the picture, so its place is counted from the picture's corner and
  // not the panel's.
  m_caption->setPosition(Vec2(middle, half + 10));
  m_picture->addChild(m_caption, 1, "notifypicword");
  // Once the first award is granted the notice opens on its second page.
  if (m_noticeType == NOTICE && CUser::instance()->isSkillAwarded()) {
    // Stands as if page one had been confirmed already: the next confirm counts to 2 and closes.
    m_page = 1;
    m_caption->setTexture("notifypic2word.png");
    m_caption->setPosition(Vec2(middle, m_caption->getContentSize().height / 2));
    m_picture->setTexture("notifypic2.png");
  }
}

bool CNoticeUI::_touchBegan(engine::Touch* touch) {
  m_pressed = !m_closed && isTouchOn(m_button, touch);
  if (m_pressed) m_button->setScale(kPressedScale);
  return true;
}

void CNoticeUI::_touchMoved(engine::Touch* touch) {
  // Sliding off cancels the press: coming back onto the button within the same touch does not arm
  // it again.
  if (!m_pressed || isTouchOn(m_button, touch)) return;
  m_pressed = false;
  m_button->setScale(1.f);
}

void CNoticeUI::_touchEnded(engine::Touch* touch) {
  // Copied and cleared before the checks, so that no early return leaves a press behind for the
  // next touch.
  const bool pressed = m_pressed;
  m_pressed = false;
  if (!pressed || m_closed || !isTouchOn(m_button, touch)) return;
  CThreadAudio::playEffect("sound/touch.mp3");
  m_button->setScale(1.f);
  _confirm();
}

void CNoticeUI::_key(bool confirm, engine::Event* event) {
  // Has to be read before stopPropagation, which would make it true for every event. A key stopped
  // by an earlier listener is not acted on, so one press cannot confirm two stacked notices.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore || !confirm || m_closed) return;
  CThreadAudio::playEffect("sound/touch.mp3");
  _confirm();
}

void CNoticeUI::_confirm() {
  // Only a NOTICE counts pages, as && skips the increment for the awards. From 0, the first
  // confirm makes 1 and shows page two; the second makes 2 and goes on to the closing.
  if (m_noticeType == NOTICE && ++m_page == 1) {
    if (m_caption) {
      m_caption->setTexture("notifypic2word.png");
      // Takes back the 10 that _build added under the first caption.
      m_caption->setPosition(m_caption->getPosition() - Vec2(0, 10));
    }
    if (m_picture) m_picture->setTexture("notifypic2.png");
    return;
  }
  // Set before the callback, so that input arriving while it runs cannot confirm again.
  m_closed = true;
  engine::RefPtr<CNoticeUI> keep(this);  // the handler that called us runs on after the removal
  if (m_callback) m_callback();
  removeFromParentAndCleanup(true);
}
