// The lobby's input: the key focus over the entries and the sign-in button,
// touches pressing an entry, and what activating each entry opens.

#include "engine/base/Log.h"
#include "engine/input/Controller.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/dialogs/CMall.h"
#include "game/ui/dialogs/CSettingUI.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"

using namespace engine;
namespace ck = engine::ControllerKey;

namespace {

constexpr float kScreenFade = 0.3f;
constexpr float kBattleFade = 0.4f;
constexpr int kFinishedStatus = 8;
constexpr const char* kButtonSound = "sound/button.mp3";

// Per entry, by CLobby::Entry: the scale while a touch presses it, after the
// touch is lifted, and when the focus leaves it; the extra height of its hit
// box below the picture (its word label).
struct EntryTouch {
  float pressed, released, reset, extraHeight;
};
// Indexed by CLobby::Entry, so the rows must stay in the enum's order. The extra element is the
// row for SIGN, whose value equals ENTRY_COUNT.
constexpr EntryTouch kTouch[CLobby::ENTRY_COUNT + 1] = {
    {0.42f, 0.38f, 0.45f, 0},   // settings
    {0.92f, 0.87f, 0.62f, 0},   // stage
    {0.7f, 0.64f, 0.54f, 0},    // boss
    {0.7f, 0.64f, 0.45f, 60},   // dragon
    {0.7f, 0.64f, 0.45f, 60},   // skill
    {0.58f, 0.56f, 0.45f, 60},  // shop
    {1.f, 1.f, 1.f, 0},         // sign-in button
};

// The left key's ring; the right key walks it backwards.
constexpr CLobby::Entry kRing[] = {CLobby::STAGE, CLobby::BOSS, CLobby::DRAGON,
                                   CLobby::SKILL, CLobby::SHOP,  CLobby::SETTINGS};
// The ring holds the six menu entries but not SIGN, which the up and down keys reach.
constexpr int kRingSize = sizeof kRing / sizeof kRing[0];

// Touches test the entries in this order.
constexpr CLobby::Entry kTouchOrder[] = {CLobby::STAGE,  CLobby::BOSS,  CLobby::SETTINGS,
                                         CLobby::DRAGON, CLobby::SKILL, CLobby::SHOP};

// Gives -1 both for no focus and for SIGN, and _key treats the two alike.
int ringIndex(int entry) {
  for (int i = 0; i < kRingSize; ++i)
    if (kRing[i] == entry) return i;
  return -1;
}

}  // namespace

void CLobby::_bindInput() {
  m_listeners.touch().setSwallowTouches(false);
  m_listeners.touch().onTouchBegan = [this](Touch* touch, Event*) { return _touchBegan(touch); };
  m_listeners.touch().onTouchMoved = [this](Touch* touch, Event*) { _touchMoved(touch); };
  m_listeners.touch().onTouchEnded = [this](Touch* touch, Event*) { _touchEnded(touch); };
  m_listeners.touch().onTouchCancelled = [this](Touch*, Event*) { m_pressed = -1; };
  // Keyboard keys are translated to controller codes first, so _key has a single set of codes to
  // compare. The false keeps the back key from playing the touch sound.
  m_listeners.keyboard().onKeyPressed = [this](KeyCode key, Event* e) { _key(controllerKeyOf(key), false, e); };
  auto& pad = m_listeners.controller();
  pad.onConnected = [](Controller* c, Event*) { engine::log("APP", "CLobby::onConnected, id:%d", c->getDeviceId()); };
  pad.onKeyDown = [this](Controller* c, int key, Event* e) {
    engine::log("APP", "CLobby::onKeyDown, type:%d, code:%d", c->getDeviceId(), key);
    _key(key, true, e);
  };
  pad.onKeyUp = [](Controller* c, int key, Event*) {
    engine::log("APP", "CLobby::onKeyUp, type:%d, code:%d", c->getDeviceId(), key);
  };
  // Repeats are logged and nothing more, so holding a controller key down moves the focus by one
  // step.
  pad.onKeyRepeat = [](Controller* c, int key, Event*) {
    engine::log("APP", "CLobby::onKeyRepeat, type:%d, code:%d", c->getDeviceId(), key);
  };
  pad.onAxisEvent = [](Controller* c, int key, Event*) {
    engine::log("APP", "CLobby::onAxisEvent, type:%d, code:%d", c->getDeviceId(), key);
  };
}

// Calling it with the entry already focused is fine: the entry is reset first and then starts
// pulsing afresh.
void CLobby::changeButton(Entry target) {
  if (m_focus >= 0 && m_entries[m_focus]) {
    Sprite* old = m_entries[m_focus];
    if (Node* glow = old->getChildByName("animation")) glow->setVisible(false);
    // The running actions go first, so that none of them changes the scale again after the reset
    // below.
    old->stopAllActions();
    old->setScale(kTouch[m_focus].reset);
  }
  // The focus moves even when the target has no sprite, so the key ring does not get stuck at a
  // missing picture.
  m_focus = target;
  Sprite* entry = m_entries[target];
  if (!entry) return;
  CUIBase::scaleEffect(entry, target == SIGN ? 1.3f : 1.1f, 0.5f, 0.f);
  // The cast gives null for an entry without a skeleton of that name, which then pulses without a
  // glow.
  if (auto* glow = dynamic_cast<SkeletonAnimation*>(entry->getChildByName("animation"))) {
    // The pose is reset before the loop is set again, so no bone keeps its position from the last
    // time the glow ran.
    glow->setToSetupPose();
    glow->setAnimation(0, "idle", true);
    glow->setVisible(true);
  }
}

void CLobby::_key(int key, bool fromController, Event* event) {
  // A stopped event is left alone, and once another screen was asked for no key is answered.
  if (event->isStopped() || m_leaving) return;
  if (key == ck::BUTTON_DPAD_LEFT || key == ck::BUTTON_DPAD_RIGHT) {
    // Adding kRingSize - 1 is one step back without a negative index. Right from STAGE, index 0,
    // gives (0 + 5) % 6 = 5, SETTINGS; left from SETTINGS gives (5 + 1) % 6 = 0, STAGE.
    const int step = key == ck::BUTTON_DPAD_LEFT ? 1 : kRingSize - 1;
    const int at = ringIndex(m_focus);
    // From SIGN or from no focus there is no neighbour to step to, so left starts at STAGE and
    // right at SHOP.
    if (at >= 0)
      changeButton(kRing[(at + step) % kRingSize]);
    else
      changeButton(key == ck::BUTTON_DPAD_LEFT ? STAGE : SHOP);
    CThreadAudio::playEffect(kButtonSound);
  } else if (key == ck::BUTTON_DPAD_UP || key == ck::BUTTON_DPAD_DOWN) {
    // Up and down do the same thing. The entry focused before is not remembered: leaving SIGN goes
    // to SETTINGS wherever the focus came from.
    changeButton(m_focus == SIGN ? SETTINGS : SIGN);
    CThreadAudio::playEffect(kButtonSound);
  } else if (key == ck::BUTTON_CONFIRM) {
    if (m_focus < 0) return;
    _activate(static_cast<Entry>(m_focus));
    if (m_focus != SIGN) CThreadAudio::playEffect(kButtonSound);  // the sign-in button plays its own
  } else if (key == ck::BUTTON_BACK && CUser::instance()->getUInewbieStatus() == kFinishedStatus) {
    if (fromController) CThreadAudio::playEffect("sound/touch.mp3");
    openExitUI(this);
  }
}

bool CLobby::_isOn(Entry entry, Touch* touch) const {
  const Sprite* sprite = m_entries[entry];
  if (!sprite) return false;
  // Node space undoes the sprite's own scale and position, so the box below is in unscaled picture
  // units and stays right while the entry pulses. For the dragon at scale 0.45, the 60 units of
  // label strip cover 27 units of its parent.
  const Vec2 p = sprite->convertToNodeSpace(touch->getLocation());
  const Size size = sprite->getContentSize();
  const float extra = kTouch[entry].extraHeight;
  // The origin is the picture's lower left corner, so the strip runs from -extra up to 0 and the
  // height grows by the same amount to keep the top edge in place.
  return Rect(0.f, -extra, size.width, size.height + extra).containsPoint(p);
}

// Where two hit boxes overlap, the earlier one in kTouchOrder wins. SIGN is not in that list
// because _touchBegan tests it beforehand.
int CLobby::_entryAt(Touch* touch) const {
  for (Entry entry : kTouchOrder)
    if (_isOn(entry, touch)) return entry;
  return -1;
}

bool CLobby::_touchBegan(Touch* touch) {
  if (m_leaving) return false;
  // The sign-in button acts as soon as it is touched, while the other entries wait for the touch
  // to be lifted.
  if (_isOn(SIGN, touch)) {
    _menuSign();
    return true;
  }
  m_pressed = _entryAt(touch);
  if (m_pressed >= 0) m_entries[m_pressed]->setScale(kTouch[m_pressed].pressed);
  return true;
}

void CLobby::_touchMoved(Touch* touch) {
  // Sliding off drops the press, and sliding back does not restore it, because m_pressed is -1 by
  // then.
  if (m_pressed < 0 || _isOn(static_cast<Entry>(m_pressed), touch)) return;
  m_entries[m_pressed]->setScale(kTouch[m_pressed].released);
  m_pressed = -1;
}

// The lifted position is not tested again: leaving the entry was caught on the way.
void CLobby::_touchEnded(Touch*) {
  if (m_pressed < 0 || m_leaving) return;
  const Entry entry = static_cast<Entry>(m_pressed);
  m_pressed = -1;
  m_entries[entry]->setScale(kTouch[entry].released);
  _activate(entry);
  CThreadAudio::playEffect(kButtonSound);
}

void CLobby::_activate(Entry entry) {
  switch (entry) {
    case STAGE: _openScene(ui_StageSelect::scene(0), kScreenFade); break;
    case BOSS: enterBossmode(); break;
    case DRAGON: _openScene(CDragLevelup::scene(0), kScreenFade); break;
    case SKILL: _openScene(CSkillUI::scene(0), kScreenFade); break;
    case SHOP: _openScene(CMall::scene(), kScreenFade); break;
    case SETTINGS: _openSettings(); break;
    case SIGN: _menuSign(); break;
  }
}

void CLobby::_openScene(Scene* scene, float fadeSeconds) {
  // m_leaving takes the result of fadeToScene, so a false result leaves the lobby answering input.
  if (!m_leaving) m_leaving = fadeToScene(scene, fadeSeconds);
}

// A battle that cannot be made leaves the flag clear, so the next stage is not a boss fight.
void CLobby::enterBossmode() {
  if (m_leaving) return;
  CUser* user = CUser::instance();
  // The flag is raised before createBattleScene runs, so it already holds while the battle is
  // being made.
  user->m_isBossMode = true;
  _openScene(createBattleScene(), kBattleFade);
  // m_leaving was false on entry, so if it is still false here the fade did not start.
  if (!m_leaving) user->m_isBossMode = false;
}

void CLobby::_openSettings() {
  // The settings are a child layer over the lobby and not a new screen, so m_leaving stays as it
  // is.
  if (CSettingUI* settings = CSettingUI::create([this] { setUserCrystlsInfo(); })) addChild(settings, 0);
}
