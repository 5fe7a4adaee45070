/*
 * Offers the way on after a failed run: a revive when the player holds the item for it, a level-up
 * when not, and giving up in both cases. create stores the three callbacks and the input handlers;
 * the first onEnter builds the panel, then chooses the step and its content by holdsReviveItem.
 * Touches and keys lead to _confirmStep or _giveUp, and both pass their callback to _close, which
 * runs it and then removes the dialog. The item count is only read here, not changed.
 */
#include "game/ui/dialogs/CResurrectionUI.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/app/RunningBattle.h"
#include "game/data/GameitemTable.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/DialogFrame.h"

using engine::Event;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -1000;
constexpr float kPanelWidth = 500.f;
constexpr float kPanelHeight = 340.f;
constexpr int kButtonTag = 2;
constexpr float kPressedScale = 1.1f;
// This id and the next belong to different tables: the player's own items are looked up under 1,
// the icon, name and text of the card under 3.
constexpr unsigned kReviveItem = 1;
constexpr unsigned kReviveGoods = 3;  // the game-items record the card shows
const engine::Color3B kInk(0, 28, 88);

bool holdsReviveItem() {
  const CItem* item = CUser::instance()->getItem(kReviveItem);
  // A missing entry and a count of 0 both mean that the player has none.
  return item && item->getCount() > 0;
}

// A picture on the parent at the point and z, named; null when it does not load.
Sprite* addPicture(engine::Node* parent, const char* file, const Vec2& at, int z, const char* name) {
  Sprite* picture = Sprite::create(file);
  if (!picture) return nullptr;
  picture->setPosition(at);
  // The name matters for the confirm button's word: createUI and showLevelUpUI find it by that
  // name.
  parent->addChild(picture, z, name);
  return picture;
}

}  // namespace

CResurrectionUI* CResurrectionUI::create(std::function<void()> revive, std::function<void()> giveUp,
                                         std::function<void()> levelUp, int step, bool) {
  return engine::createWith<CResurrectionUI>([&](CResurrectionUI& dialog) {
    if (!dialog.init()) return false;
    dialog.m_revive = std::move(revive);
    dialog.m_giveUp = std::move(giveUp);
    dialog.m_levelUp = std::move(levelUp);
    dialog.m_step = step;
    CUIListeners& l = dialog.m_listeners;
    l.touch().onTouchBegan = [&dialog](engine::Touch* t, Event*) { return dialog._touchBegan(t); };
    l.touch().onTouchMoved = [&dialog](engine::Touch* t, Event*) { dialog._touchMoved(t); };
    l.touch().onTouchEnded = [&dialog](engine::Touch* t, Event*) { dialog._touchEnded(t); };
    l.keyboard().onKeyPressed = [&dialog](engine::KeyCode key, Event* e) {
      dialog._key(key == engine::KeyCode::KEY_KP_ENTER, key == engine::KeyCode::KEY_BACK, e);
    };
    l.controller().onKeyDown = [&dialog](engine::Controller*, int key, Event* e) {
      dialog._key(key == engine::ControllerKey::BUTTON_CONFIRM, key == engine::ControllerKey::BUTTON_BACK, e);
    };
    return true;
  });
}

void CResurrectionUI::onEnter() {
  CUIBaseLayer::onEnter();
  // Forgets a press left over from an earlier stay in the scene, which the next release could
  // otherwise complete.
  m_pressed = nullptr;
  // Stands before the early return because onExit detaches the listeners, so each entry has to
  // attach them again.
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  if (m_panel) return;  // built on the first entry
  m_effectWord = nullptr;
  _build();
  // The step is set even when _build made no panel: the keys still work then, and _confirmStep
  // needs the step to choose a callback.
  if (holdsReviveItem()) {
    m_step = kReviveStep;
    createUI(1);
  } else {
    m_step = kLevelUpStep;
    showLevelUpUI();
  }
}

void CResurrectionUI::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void CResurrectionUI::_build() {
  const Size visible = CVisibleRect::getVisibleRect().size;
  engine::LayerColor* dim = addDialogDim(this, visible, 1000);
  addCornerGuide(this, 1001);
  // On this return and the next m_panel stays null, which createUI and showLevelUpUI check before
  // they add anything.
  if (!dim) return;
  engine::ui::Scale9Sprite* panel = addDialogPanel(dim, Size(kPanelWidth, kPanelHeight));
  if (!panel) return;
  m_panel = panel;
  m_close = addHiddenClose(panel, Vec2(kPanelWidth - 20, kPanelHeight - 15));
  addTopBand(panel, 1.f);
  if (Sprite* bar = Sprite::create("ui/sign_button_bar.png")) {
    const Size size = bar->getContentSize();
    bar->setPosition(Vec2(kPanelWidth / 2, size.height / 2));
    if (size.width > 0.f) bar->setScaleX(kPanelWidth / size.width);
    panel->addChild(bar);
  }
  if (Sprite* title = Sprite::create("riskfaild.png")) {
    title->setPosition(Vec2(kPanelWidth / 2, kPanelHeight - title->getContentSize().height / 2));
    panel->addChild(title);
  }
  addInsidePanel(panel, Size(440, 210), Vec2(kPanelWidth / 2, kPanelHeight / 2 + 10));
  m_confirm = Sprite::create("paygreebutton.png");
  if (!m_confirm) return;
  m_confirm->setPosition(Vec2(kPanelWidth / 2, 35));
  panel->addChild(m_confirm, 1, kButtonTag);
  const Size button = m_confirm->getContentSize();
  const Vec2 middle(button.width / 2, button.height / 2);
  if (auto* glow = engine::SkeletonAnimation::createWithFile("spine/buttoneffect/skeleton.json",
                                                             "spine/buttoneffect/skeleton.atlas", 1.f)) {
    glow->setPosition(middle);
    glow->setAnimation(0, "idle", true);
    m_confirm->addChild(glow, 3);
    // On the skeleton's origin, which is the button's centre (the skeleton's
    // content size is its bounds around that origin).
    if (Sprite* word = Sprite::create("confirmword.png")) {
      glow->addChild(word);
      m_effectWord = word;
    }
  }
  // The button carries the word twice: this named one at z 0, and the one inside the glow at z 3
  // that m_effectWord points to. When the skeleton does not load, this one alone labels the
  // button.
  addPicture(m_confirm, "confirmword.png", middle, 0, "confirmword");
}

void CResurrectionUI::createUI(int type) {
  // Only type 1 has content. The item is checked again, so a call made without one adds nothing to
  // the panel.
  if (type != 1 || !m_panel || !holdsReviveItem()) return;
  const float pw = kPanelWidth, ph = kPanelHeight;
  if (Sprite* question = Sprite::create("ifuse.png")) {
    // Half the picture's width is added to 55, so its left edge lies at 55 whatever its size. The
    // height is 340 * 3 / 4 - 5 = 250.
    question->setPosition(Vec2(question->getContentSize().width / 2 + 55, ph * 3 / 4 - 5));
    m_panel->addChild(question, 0, "ifuseword");
  }
  m_beanWord = addPicture(m_panel, "beanword.png", Vec2(pw / 2 + 10, ph * 3 / 4), 0, "beanword");
  if (m_beanWord) m_beanWord->setScale(1.4f);
  if (Sprite* revive = Sprite::create("revive.png")) {
    // The last word starts after the bean picture's width: with a bean 60 wide its left edge is at
    // 250 + 60 + 5 = 315. Without that picture the width counts as 0 and the edge moves to 255.
    const float beanWidth = m_beanWord ? m_beanWord->getContentSize().width : 0.f;
    revive->setPosition(Vec2(pw / 2 + beanWidth + 5 + revive->getContentSize().width / 2, ph * 3 / 4 - 5));
    m_panel->addChild(revive, 0, "reviveword");
  }
  if (Sprite* card = addPicture(m_panel, "riskfaildpanel.png", Vec2(pw / 2, ph / 2 - 10), 1, "riskfaildpanel")) {
    card->setVisible(true);
    _buildItemCard(card);
  }
  if (m_confirm)
    if (auto* word = dynamic_cast<Sprite*>(m_confirm->getChildByName("confirmword"))) word->setTexture("confirmword.png");
}

void CResurrectionUI::_buildItemCard(Sprite* card) {
  // May be null: the card then goes without icon and name, and the label gets an empty text.
  const CTGameitemInfo* goods = CTGameitemInfoManager::instance()->m_gameitemMap.find(kReviveGoods);
  const Size size = card->getContentSize();
  if (goods) {
    if (Sprite* icon = Sprite::create(goods->m_icon)) {
      icon->setPosition(Vec2(60, size.height / 2 - 5));
      card->addChild(icon);
    }
    if (Sprite* name = Sprite::create(goods->m_name)) {
      const Size n = name->getContentSize();
      // The left edge lies 20 right of the card's middle and the top 10 below the card's top. On a
      // 400 x 160 card, a name of 100 x 30 gets x = 200 + 50 + 20 = 270 and y = 160 - 15 - 10 =
      // 135.
      name->setPosition(Vec2(size.width / 2 + n.width / 2 + 20, size.height - n.height / 2 - 10));
      card->addChild(name);
    }
  }
  CUILabel* text = CUILabel::create(goods ? goods->m_desc : std::string(), 18, Size(150, 200),
                                    engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
  if (!text) return;
  text->setTextColor(engine::Color4B(kInk.r, kInk.g, kInk.b, 255));
  text->enableBold(Size(1, 0), 1.f, kInk);
  text->setPosition(Vec2(size.width / 2 + 60, size.height / 2 - 80));
  card->addChild(text, 4);
}

void CResurrectionUI::showLevelUpUI() {
  if (m_effectWord) m_effectWord->setTexture("confirmword.png");
  if (!m_panel) return;
  // The point is fixed in the 500 x 340 panel, close to its middle at (250, 170), and does not
  // adapt when the panel's size constants change.
  if (Sprite* notice = addPicture(m_panel, "levelupnotifyword.png", Vec2(260, 165), 2, "levelupnotifyword"))
    notice->setScale(1.1f);
  if (m_confirm)
    if (auto* word = dynamic_cast<Sprite*>(m_confirm->getChildByName("confirmword"))) word->setTexture("confirmword.png");
}

bool CResurrectionUI::_touchBegan(engine::Touch* touch) {
  // A press is recorded for the confirm button alone; the close spot gets none.
  if (!m_closed && isTouchOn(m_confirm, touch)) {
    m_confirm->setScale(kPressedScale);
    m_pressed = m_confirm;
    CThreadAudio::playEffect("sound/button.mp3");
  }
  return true;  // nothing under the dialog gets the touch
}

void CResurrectionUI::_touchMoved(engine::Touch* touch) {
  // Sliding off the button drops the press, and returning to it within the same touch does not
  // bring it back.
  if (!m_pressed || isTouchOn(m_pressed, touch)) return;
  m_pressed->setScale(1.f);
  m_pressed = nullptr;
}

void CResurrectionUI::_touchEnded(engine::Touch* touch) {
  if (m_closed) return;
  // Tested before the confirm button. The close spot answers to the release alone, wherever the
  // touch began.
  if (isTouchOn(m_close, touch)) {
    m_close->setScale(1.f);
    _giveUp();
    return;
  }
  if (m_pressed && isTouchOn(m_pressed, touch)) {
    m_pressed->setScale(1.f);
    _confirmStep();
  }
}

void CResurrectionUI::_key(bool confirm, bool back, Event* event) {
  // Read before the event is stopped below, since afterwards it would always be true. A key that
  // an earlier listener has used must not also confirm or give up here.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();  // no key reaches the battle, whatever it is
  if (handledBefore || m_closed) return;
  // The keys answer even when a button's picture is missing: the battle
  // behind waits on this dialog and has no other way on.
  if (confirm) {
    CThreadAudio::playEffect("sound/touch.mp3");
    _confirmStep();
  } else if (back) {
    CThreadAudio::playEffect("sound/touch.mp3");
    _giveUp();
  }
}

void CResurrectionUI::_confirmStep() {
  // The code is set before _close, because the callback runs inside it and then finds the code in
  // place. A step that is neither of the two leaves the dialog open.
  if (m_step == kReviveStep) {
    setBattleReviveCode(kReviveStep);
    _close(m_revive);
  } else if (m_step == kLevelUpStep) {
    setBattleReviveCode(kLevelUpStep);
    _close(m_levelUp);
  }
}

// Giving up sets no revive code, unlike the two steps of _confirmStep.
void CResurrectionUI::_giveUp() { _close(m_giveUp); }

void CResurrectionUI::_close(const std::function<void()>& callback) {
  engine::RefPtr<CResurrectionUI> keep(this);  // the callback and the removal may drop the last reference
  // Set before the callback, so that a touch or key arriving while it runs cannot start a second
  // callback.
  m_closed = true;
  // The parameter refers to one of this dialog's own members, so a copy is run: it stays whole
  // even if the member is replaced during the call. An empty function is skipped and the dialog
  // closes all the same.
  const std::function<void()> run = callback;
  if (run) run();
  // The callback may already have taken the dialog out of its parent, and then nothing is left to
  // remove.
  if (getParent()) removeFromParentAndCleanup(true);
}
