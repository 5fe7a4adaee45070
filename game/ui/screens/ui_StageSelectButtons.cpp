// The stage map's buttons: the ball buttons on the right edge (start, dragon
// screen, skill screen and the hidden boss mode) and the return button, their
// press model, the key focus ring, stage stepping by key and the road into a
// battle through the item dialog and the loading screen.

#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/ButtonGlow.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ChildSprite.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/LoadingUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {

constexpr float kScreenFade = 0.3f;
constexpr float kBattleFade = 0.4f;
constexpr int kItemDialogZ = 100;
constexpr int kItemDialogStatus = 4;
// At this newbie status a touch can press no button but the skill one, and opening the skill
// screen moves the status on to 6.
constexpr int kSkillStepStatus = 5;

// The press numbers of each ball button.
struct Press {
  // pressed and released are scales given to setScale as they stand, not factors on the resting
  // scale. band is a height in the button's own unscaled units.
  float pressed, band, released;
};
constexpr Press kStartPress{0.92f, 0.f, 0.87f};
// The word under a side ball is centred at y -20 in the ball's space, so a band of 60 lets a press
// on the word count as a press on the ball.
constexpr Press kSidePress{0.55f, 60.f, 0.5f};
constexpr float kStartScale = 0.65f;
constexpr float kSideScale = 0.45f;

// What a key asks of the map, the keyboard and the controller alike.
enum KeyAction { KEY_OTHER, KEY_CONFIRM, KEY_BACK, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN };

KeyAction keyboardAction(KeyCode key) {
  switch (key) {
    case KeyCode::KEY_KP_ENTER: return KEY_CONFIRM;
    case KeyCode::KEY_BACK: return KEY_BACK;
    case KeyCode::KEY_LEFT_ARROW: return KEY_LEFT;
    case KeyCode::KEY_RIGHT_ARROW: return KEY_RIGHT;
    case KeyCode::KEY_UP_ARROW: return KEY_UP;
    case KeyCode::KEY_DOWN_ARROW: return KEY_DOWN;
    default: return KEY_OTHER;
  }
}

KeyAction controllerAction(int key) {
  switch (key) {
    case ControllerKey::BUTTON_CONFIRM: return KEY_CONFIRM;
    case ControllerKey::BUTTON_BACK: return KEY_BACK;
    case ControllerKey::BUTTON_DPAD_LEFT: return KEY_LEFT;
    case ControllerKey::BUTTON_DPAD_RIGHT: return KEY_RIGHT;
    case ControllerKey::BUTTON_DPAD_UP: return KEY_UP;
    case ControllerKey::BUTTON_DPAD_DOWN: return KEY_DOWN;
    default: return KEY_OTHER;
  }
}

// A point on the button's picture, or in the band of that height just below it.
bool hitsButton(const Node* button, const Vec2& point, float band) {
  // The point is tested in the button's own space, so the hit area follows its scale: a band of 60
  // on a ball at 0.45 reaches 27 units down on the layer.
  const Vec2 p = button->convertToNodeSpace(point);
  const Size s = button->getContentSize();
  return Rect(0, 0, s.width, s.height).containsPoint(p) || Rect(0, -band, s.width, band).containsPoint(p);
}

// A picture on the ball at z 2.
void addBallPicture(Node* ball, const char* file, int tag, float scale, const Vec2& at) {
  // The picture is a child of the ball and takes on its scale: 1.7 on a side ball at 0.45 shows at
  // 0.765. A file that fails to load is left out.
  if (Sprite* picture = addChildSprite(ball, file, at, 2)) {
    picture->setScale(scale);
    picture->setTag(tag);
  }
}

}  // namespace

// Called from the constructor, so the handlers are in place before onEnter attaches the listeners.
// Keyboard and controller codes are first turned into the same KeyAction values, which lets _key
// serve both.
void ui_StageSelect::_bindInput() {
  m_listeners.touch().onTouchBegan = [this](Touch* t, Event*) { return _touchBegan(t); };
  m_listeners.touch().onTouchMoved = [this](Touch* t, Event*) { _touchMoved(t); };
  m_listeners.touch().onTouchEnded = [this](Touch* t, Event*) { _touchEnded(t); };
  m_listeners.keyboard().onKeyPressed = [this](KeyCode key, Event* e) { _key(keyboardAction(key), e); };
  m_listeners.controller().onKeyDown = [this](Controller*, int key, Event* e) { _key(controllerAction(key), e); };
}

bool ui_StageSelect::swallowsTouches() const {
  return const_cast<CUIListeners&>(m_listeners).touch().isSwallowTouches();
}

// The ring is a child of the layer, not of the ball, so pressing or pulsing the ball leaves it
// still. It is added first to lie behind the ball. Returns null when the ball's picture cannot be
// made.
Sprite* ui_StageSelect::_addBallButton(const Vec2& at, float ringScale, float ballScale) {
  if (Sprite* ring = Sprite::create("rollicon.png")) {
    ring->setScale(ringScale);
    ring->setPosition(at);
    addChild(ring);
  }
  Sprite* ball = Sprite::create("ball.png");
  if (!ball) return nullptr;
  ball->setScale(ballScale);
  ball->setPosition(at);
  addChild(ball);
  return ball;
}

void ui_StageSelect::_buildButtons() {
  const Size visible = CVisibleRect::getVisibleRect().size;
  const float W = visible.width, H = visible.height;
  // Both sprites are made to be measured and are never added to the layer. A picture that fails to
  // load counts as size zero, and the layout goes on.
  Sprite* ringPicture = Sprite::create("rollicon.png");
  Sprite* ballPicture = Sprite::create("ball.png");
  const Size ring = ringPicture ? ringPicture->getContentSize() : Size();
  const Size ball = ballPicture ? ballPicture->getContentSize() : Size();
  const float bw = ball.width, bh = ball.height;

  // The boss mode is entered from the lobby: here its button stays hidden.
  if (Sprite* bossRing = Sprite::create("rollicon.png")) {
    bossRing->setScale(0.9f);
    bossRing->setPosition(Vec2(ring.width / 2 + 10, ring.height / 2 + 10));
    bossRing->setVisible(false);
    addChild(bossRing);
  }
  m_bossButton = Sprite::create("ball.png");
  if (m_bossButton) {
    m_bossButton->setScale(0.5f);
    m_bossButton->setPosition(Vec2(bw / 2 - 15, ring.height / 2 + 10));
    m_bossButton->setVisible(false);
    addChild(m_bossButton);
    addButtonGlow(m_bossButton, 1.2f, true);
    addBallPicture(m_bossButton, "bossword.png", 8, 1.7f, Vec2(bw / 2, bh / 2));
    addBallPicture(m_bossButton, "modeword.png", 8, 1.8f, Vec2(bw / 2, bh / 2 - 70));
  }
  struct Side {
    Sprite** button;
    float y;
    const char* icon;
    const char* word;
  };
  // Each entry holds the address of a member, so the loop fills m_dragonButton and m_skillButton
  // themselves. The skill ball sits 120 above the dragon ball, which matches _moveFocus, where up
  // leads from dragon to skill.
  for (const Side& side : {Side{&m_dragonButton, H / 2, "raseicon.png", "raseword.png"},
                           Side{&m_skillButton, H / 2 + 120, "skillicon.png", "skillword.png"}}) {
    *side.button = _addBallButton(Vec2(W - ring.width / 2 - 15, side.y), 0.75f, kSideScale);
    if (!*side.button) continue;
    addButtonGlow(*side.button, 1.05f, false);
    addBallPicture(*side.button, side.icon, 8, 1.7f, Vec2(bw / 2, bh / 2 - 10));
    addBallPicture(*side.button, side.word, 9, 1.8f, Vec2(bw / 2, -20));
  }
  m_startButton = _addBallButton(Vec2(W - ring.width / 2 - 30, ring.height / 2 + 35), 1.15f, kStartScale);
  if (m_startButton) {
    addButtonGlow(m_startButton, 1.15f, true);
    addBallPicture(m_startButton, "startfight.png", 8, 1.2f, Vec2(bw / 2, bh / 2));
    m_currentButton = m_startButton;
    CUIBase::scaleEffect(m_startButton, 1.1f, 0.5f, 0.f);
  }
  m_returnButton = Sprite::create("return.png");
  if (m_returnButton) {
    const Size s = m_returnButton->getContentSize();
    m_returnButton->setPosition(Vec2(s.width / 2 + 3, H - s.height / 2 - 3));
    m_returnButton->setVisible(false);  // hidden, yet its corner still leads back to the lobby
    addChild(m_returnButton, 1);
    CUIBase::flickerEffect(m_returnButton, Color3B(200, 200, 200), Color3B(255, 255, 255), 0.f, 1.f);
  }
}

bool ui_StageSelect::onTouchBeganChange(const Vec2& point, Sprite* button, float pressedScale, float band) {
  if (!button || !hitsButton(button, point, band)) return false;
  // The button losing the focus would otherwise go on pulsing beside the pressed one.
  if (m_currentButton && m_currentButton != button) m_currentButton->stopAllActions();
  m_currentButton = button;
  button->stopAllActions();  // the focus pulse would undo the pressed scale
  button->setScale(pressedScale);
  return true;
}

bool ui_StageSelect::onTouchMovedChange(const Vec2& point, Sprite* button, float releaseScale, float band) {
  // Acts just for the current button. After a slide off m_currentButton is null, so sliding back
  // on does not press the button again and the release finds nothing to run.
  if (!button || button != m_currentButton || hitsButton(button, point, band)) return false;
  m_currentButton = nullptr;
  button->setScale(releaseScale);
  return true;
}

bool ui_StageSelect::onTouchEndChange(Sprite* button, float releaseScale) {
  // The null test is needed because a button that failed to load would otherwise equal a null
  // m_currentButton and count as released.
  if (!button || button != m_currentButton) return false;
  m_currentButton = nullptr;
  button->setScale(releaseScale);
  return true;
}

bool ui_StageSelect::_touchBegan(Touch* touch) {
  if (m_leaving) return false;
  const Vec2 p = touch->getLocation();
  // Only the touch that pressed a button acts on its release: one that
  // pressed nothing (a stage point, the map) leaves the focused button alone.
  m_touchHolds = false;
  // Returns true either way, so the touch is followed to its end. The flag decides whether it is
  // swallowed: a press on a ball is kept from the map beneath, while a miss is let through to the
  // stage icons and the scrolling.
  auto claim = [this](bool swallow) {
    m_listeners.touch().setSwallowTouches(swallow);
    m_touchHolds = swallow;
    if (swallow) CThreadAudio::playEffect("sound/button.mp3");
    return true;
  };
  // In this tutorial step a touch anywhere else is turned down, and the layer does not follow it
  // further.
  if (CUser::instance()->getUInewbieStatus() == kSkillStepStatus)
    return onTouchBeganChange(p, m_skillButton, kSidePress.pressed, kSidePress.band) && claim(true);
  if (onTouchBeganChange(p, m_startButton, kStartPress.pressed, kStartPress.band) ||
      onTouchBeganChange(p, m_dragonButton, kSidePress.pressed, kSidePress.band) ||
      onTouchBeganChange(p, m_skillButton, kSidePress.pressed, kSidePress.band))
    return claim(true);
  if (m_returnButton && isTouchOn(m_returnButton, touch)) {
    if (m_currentButton && m_currentButton != m_returnButton) m_currentButton->stopAllActions();
    m_currentButton = m_returnButton;
    m_returnButton->setScale(1.1f);
    m_touchHolds = true;
    CThreadAudio::playEffect("sound/button.mp3");
    return true;
  }
  return claim(false);
}

void ui_StageSelect::_touchMoved(Touch* touch) {
  if (m_leaving || !m_touchHolds) return;
  const Vec2 p = touch->getLocation();
  if (onTouchMovedChange(p, m_startButton, kStartPress.released, kStartPress.band) ||
      onTouchMovedChange(p, m_dragonButton, kSidePress.released, kSidePress.band) ||
      onTouchMovedChange(p, m_skillButton, kSidePress.released, kSidePress.band))
    return;
  if (m_returnButton && m_currentButton == m_returnButton && !isTouchOn(m_returnButton, touch)) {
    m_currentButton = nullptr;
    m_returnButton->setScale(1.f);
  }
}

void ui_StageSelect::_touchEnded(Touch*) {
  if (m_leaving || !m_touchHolds) return;
  m_touchHolds = false;
  if (onTouchEndChange(m_startButton, kStartPress.released)) {
    _openItemDialog();
  } else if (onTouchEndChange(m_dragonButton, kSidePress.released)) {
    _fadeTo(CDragLevelup::scene(1));
  } else if (onTouchEndChange(m_skillButton, kSidePress.released)) {
    _openSkillScreen();
  } else if (m_returnButton && m_currentButton == m_returnButton) {
    m_currentButton = nullptr;
    m_returnButton->setScale(1.f);
    _fadeTo(CLobby::scene());
  }
}

void ui_StageSelect::_key(int action, Event* event) {
  if (event->isStopped() || m_leaving) return;
  // Starts true, so a key without a meaning here, or confirm, up and down without a current
  // button, is still consumed. A step left or right that changes nothing is the case that lets the
  // event go on to other listeners.
  bool handled = true;
  switch (action) {
    case KEY_CONFIRM:
      if (!m_currentButton) break;
      CThreadAudio::playEffect("sound/touch.mp3");
      _activate(m_currentButton);
      break;
    case KEY_BACK:
      CThreadAudio::playEffect("sound/touch.mp3");
      _fadeTo(CLobby::scene());
      break;
    case KEY_LEFT:
      CThreadAudio::playEffect("sound/touch.mp3");
      handled = _selectedStage() >= 1 && _choose(_selectedStage() - 1, false);
      break;
    case KEY_RIGHT:
      CThreadAudio::playEffect("sound/Beep.mp3");
      // There is no upper test here: past the last point _choose finds no icon and returns false,
      // if the rules have not refused the stage before that.
      handled = _choose(_selectedStage() + 1, false);
      break;
    case KEY_UP:
    case KEY_DOWN:
      if (!m_currentButton) break;
      CThreadAudio::playEffect("sound/touch.mp3");
      _moveFocus(action == KEY_UP);
      break;
    default: break;
  }
  if (handled) event->stopPropagation();
  // A step by key can land on a point outside the view, so the map jumps to it; a touched point is
  // in view already. By now _choose has stored the new stage, so _selectedStage gives that one.
  if (handled && (action == KEY_LEFT || action == KEY_RIGHT) && m_scrollView)
    m_scrollView->jumpToPercentHorizontal(stageScrollPercent(_selectedStage()));
}

void ui_StageSelect::_activate(Sprite* button) {
  if (button == m_startButton)
    _openItemDialog();
  else if (button == m_dragonButton)
    _fadeTo(CDragLevelup::scene(1));
  else if (button == m_skillButton)
    _openSkillScreen();
}

void ui_StageSelect::_moveFocus(bool forward) {
  // Up: start, dragon, skill, start; down the other way round.
  Sprite* const ring[] = {m_startButton, m_dragonButton, m_skillButton};
  int at = -1;
  for (int i = 0; i < 3; ++i)
    if (ring[i] == m_currentButton) at = i;
  // -1 means that none of the three has the focus, as while a touch holds the return button, so
  // there is no neighbour to move to.
  if (at < 0) return;
  // Adding 2 modulo 3 is one step back without a negative index. From skill (2), up gives 3 % 3 =
  // 0, start; from start (0), down gives 2, skill.
  Sprite* next = ring[(at + (forward ? 1 : 2)) % 3];
  if (!next) return;
  Sprite* previous = m_currentButton;
  if (Node* glow = previous->getChildByName("animation")) glow->setVisible(false);
  // The pulse has to stop before the resting scale is set, or its next step would overwrite that
  // scale.
  previous->stopAllActions();
  previous->setScale(previous == m_startButton ? kStartScale : kSideScale);
  m_currentButton = next;
  CUIBase::scaleEffect(next, 1.1f, 0.5f, 0.f);
  restartButtonGlow(next);
}

void ui_StageSelect::_openSkillScreen() {
  CUser* user = CUser::instance();
  // The status moves on before CSkillUI::scene runs, so the skill screen is made with 6 already in
  // the profile.
  if (user->getUInewbieStatus() == kSkillStepStatus) user->setUInewbieStatus(6);
  _fadeTo(CSkillUI::scene(1));
}

// A false result leaves the screen answering input. Callers test m_leaving first; a second call
// could otherwise put false over true while the first fade is still running.
void ui_StageSelect::_fadeTo(Scene* scene) { m_leaving = fadeToScene(scene, kScreenFade); }

void ui_StageSelect::_openItemDialog() {
  CItemSelectUI* dialog = CItemSelectUI::create([this] { setUserCrystlsInfo(); }, [this] { startFight(); });
  if (!dialog) return;
  if (CUser::instance()->getUInewbieStatus() == kItemDialogStatus) {
    if (auto* overlay = dynamic_cast<CNewbiUI*>(getChildByTag(CNewbiUI::kTag))) {
      dialog->setNewbie(overlay);
      overlay->callbackEnd();
    }
  }
  addChild(dialog, kItemDialogZ);
}

void ui_StageSelect::startFight() {
  // Cleared before the loading screen is made, so a boss mode left from an earlier battle cannot
  // carry over. With m_leaving set no second scene is asked for.
  CUser::instance()->m_isBossMode = false;
  if (!m_leaving) m_leaving = replaceRunningScene(LoadingUI::scene());
}

void ui_StageSelect::enterBossmode() {
  CUser* user = CUser::instance();
  // createBattleScene takes no argument, so the mode has to stand in the profile before the call.
  user->m_isBossMode = true;
  if (m_leaving) return;
  m_leaving = fadeToScene(createBattleScene(), kBattleFade);
  // A boss battle that could not be made leaves no boss mode behind.
  if (!m_leaving) user->m_isBossMode = false;
}
