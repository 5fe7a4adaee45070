/*
 * Builds a settings panel on first entry and drives three stored switches and a help button on it.
 * onEnter copies the saved settings into m_musicOff, m_vibrate and m_storyOn, attaches the
 * listeners, then sets the pictures from those copies. Touches and keys both end in toggle,
 * openHelp or _close, so a choice has the same result from either. The touch handlers share
 * m_pressed, the index of the switch a finger went down on or -1, and it is cleared before that
 * switch is toggled. onExit detaches the listeners again.
 */
#include "game/ui/dialogs/CSettingUI.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/data/TextTable.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/dialogs/TeachingUI.h"

using namespace engine;
namespace ck = engine::ControllerKey;

namespace {

constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -100;
constexpr float kPanelWidth = 410.f, kPanelHeight = 325.f;
constexpr const char* kOn = "setopenbutton.png";
constexpr const char* kOff = "setclosebutton.png";

// A picture on the panel at z 1; null when it does not load.
Sprite* addPicture(Node* panel, const char* file, const Vec2& position, const char* name = "", bool visible = true) {
  Sprite* sprite = Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(position);
  sprite->setVisible(visible);
  panel->addChild(sprite, 1, name);
  return sprite;
}

}  // namespace

CSettingUI* CSettingUI::create(std::function<void()> callback) {
  // The handlers hold a plain reference to the dialog. They are kept in its own m_listeners and
  // detached in onExit. Keyboard keys pass through controllerKeyOf first, so _key compares
  // controller codes only.
  return engine::createWith<CSettingUI>([&](CSettingUI& ui) {
    if (!ui.init()) return false;
    ui.m_callback = std::move(callback);
    ui.m_listeners.touch().onTouchBegan = [&ui](Touch* t, Event*) { return ui._touchBegan(t); };
    ui.m_listeners.touch().onTouchMoved = [&ui](Touch* t, Event*) { ui._touchMoved(t); };
    ui.m_listeners.touch().onTouchEnded = [&ui](Touch* t, Event*) { ui._touchEnded(t); };
    ui.m_listeners.keyboard().onKeyPressed = [&ui](KeyCode key, Event* e) { ui._key(controllerKeyOf(key), e); };
    ui.m_listeners.controller().onKeyDown = [&ui](Controller*, int key, Event* e) { ui._key(key, e); };
    return true;
  });
}

void CSettingUI::onEnter() {
  CUIBaseLayer::onEnter();
  CUser* user = CUser::instance();
  bool music = true, effects = true;
  // One switch drives both sounds, so only the music value is used; the effects value is read
  // because the call returns both.
  user->getMusicSet(music, effects);
  m_musicOff = !music;
  m_storyOn = user->getIsOpenStory();
  m_vibrate = user->getVibrate();
  m_pressed = -1;
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // The panel is built once and kept for later entries. _showSwitches follows on each entry,
  // because _build gives all switches the "on" picture whatever the settings are.
  if (!m_panel) _build();
  _showSwitches();
}

void CSettingUI::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void CSettingUI::_build() {
  const Size visible = Director::instance()->getVisibleSize();
  const float w = visible.width, h = visible.height, pw = kPanelWidth, ph = kPanelHeight;
  LayerColor* dim = LayerColor::create(Color4B(5, 5, 5, 180), w, h);
  if (!dim) return;
  addChild(dim);
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size s = guide->getContentSize();
    guide->setPosition(Vec2(w - s.width / 2, s.height / 2));
    addChild(guide);
  }
  auto* panel = ui::Scale9Sprite::create("giftpanel0.png", Rect(20, 20, 20, 20));
  if (!panel) return;
  panel->setPreferredSize(Size(pw, ph));
  panel->setPosition(Vec2(w / 2, h / 2));
  // The panel hangs on the dim layer, while the guide picture is the dialog's own child. m_panel
  // is set only here, so after an early return above the next entry builds again.
  dim->addChild(panel);
  m_panel = panel;

  m_cancel = addPicture(panel, "cancelbutton.png", Vec2(pw - 20, ph - 15), "", false);  // answers touches only
  if (m_cancel) m_cancel->setTag(2);
  if (Sprite* top = Sprite::create("freamtop.png")) {
    const Size s = top->getContentSize();
    top->setPosition(Vec2(pw / 2, ph - s.height / 2));
    // Stretches the strip to the panel's width: a picture 205 wide gets the factor 410 / 205 = 2.
    // An empty width would divide by zero, hence the test.
    if (s.width > 0.f) top->setScaleX(pw / s.width);
    panel->addChild(top);
  }
  if (Sprite* title = addPicture(panel, "setword.png", Vec2(pw / 2, ph - 20))) title->setTag(3);
  m_musicRow = addPicture(panel, "musiceffect.png", Vec2(120, ph - 85), "musiceffect");
  m_switches[MUSIC] = addPicture(panel, kOn, Vec2(pw - 110, ph - 85), "stopmuisc");
  addPicture(panel, "vibrate.png", Vec2(120, ph - 120), "vibrate", false);
  m_switches[VIBRATION] = addPicture(panel, kOn, Vec2(pw - 110, ph - 120), "closevibrate", false);
  addPicture(panel, "openStory.png", Vec2(120, ph - 165), "openStory", false);
  m_switches[STORY] = addPicture(panel, kOn, Vec2(pw - 110, ph - 165), "storyopen", false);
  m_helpRow = addPicture(panel, "newbie.png", Vec2(120, ph - 145), "newbie");
  m_helpButton = addPicture(panel, "mailbutton.png", Vec2(pw - 110, ph - 145), "newbieButton");
  if (m_helpButton) {
    if (Sprite* word = Sprite::create("lookup.png")) {
      const Size s = m_helpButton->getContentSize();
      word->setPosition(Vec2(s.width / 2, s.height / 2));
      m_helpButton->addChild(word);
    }
  }
  if (auto* inside = ui::Scale9Sprite::create("insidepanel.png", Rect(20, 20, 20, 20))) {
    inside->setPreferredSize(Size(370, 80));
    inside->setPosition(Vec2(pw / 2, 60));
    panel->addChild(inside, 1);
  }
  const std::string& service = CTLanguage::instance()->getLanguage("customservicephone");
  if (CUILabel* text = CUILabel::create(service, 24, Size(350, 50), TextHAlignment::LEFT, TextVAlignment::TOP)) {
    text->setColor(Color3B(0, 0, 0));
    text->enableBold(Size(1, 0), 1.f, Color3B(0, 0, 0));
    text->setPosition(Vec2(pw / 2 + 35, ph / 2 - 110));
    panel->addChild(text, 2);
  }
  _focus(m_musicRow);
}

void CSettingUI::_showSwitches() {
  // Two of the three flags are stored as "off", so they are negated here. The order must follow
  // the Switch enum, since the index also picks the sprite.
  const bool on[SWITCH_COUNT] = {!m_musicOff, !m_vibrate, m_storyOn};
  for (int s = 0; s < SWITCH_COUNT; ++s)
    if (m_switches[s]) m_switches[s]->setTexture(on[s] ? kOn : kOff);
}

void CSettingUI::toggle(Switch which) {
  CUser* user = CUser::instance();
  switch (which) {
    case MUSIC:
      m_musicOff = !m_musicOff;
      CThreadAudio::stoppBackgroundMusic(m_musicOff ? 0 : 1);
      CThreadAudio::stopAllEffect(m_musicOff ? 0 : 1);
      // Turning the music off sets m_musicOff to true, passes 0 to both audio calls and saves
      // false for music and effects alike.
      user->saveMusicSet(!m_musicOff, !m_musicOff, m_storyOn);
      break;
    case VIBRATION:
      m_vibrate = !m_vibrate;
      Vibration::setMuted(m_vibrate);
      user->saveVibrate(m_vibrate);
      break;
    case STORY:
      m_storyOn = !m_storyOn;
      // The story flag is saved together with the two sound flags, so the current sound state is
      // passed along unchanged.
      user->saveMusicSet(!m_musicOff, !m_musicOff, m_storyOn);
      break;
    case SWITCH_COUNT: return;
  }
  _showSwitches();
}

void CSettingUI::openHelp() {
  if (TeachingUI* help = TeachingUI::create()) addChild(help, kHelpZOrder);
}

void CSettingUI::_focus(Node* row) {
  // The old row's effect is stopped before its scale is reset; a running one could otherwise
  // change the scale again and leave an unfocused row enlarged.
  if (m_focused) {
    m_focused->stopAllActions();
    m_focused->setScale(1.f);
  }
  m_focused = row;
  CUIBase::scaleEffect(row, 1.1f, 0.5f, 0.f);
}

bool CSettingUI::_touchBegan(Touch* touch) {
  for (int s = 0; s < SWITCH_COUNT; ++s)
    if (isTouchOn(m_switches[s], touch)) m_pressed = s;  // a later hit replaces an earlier one
  // Claims the touch even when no switch was hit, because the close mark and the help button are
  // tested only when the finger lifts.
  return true;
}

// A press that slides off its switch switches it at once.
void CSettingUI::_touchMoved(Touch* touch) {
  if (m_pressed < 0 || isTouchOn(m_switches[m_pressed], touch)) return;
  const Switch pressed = static_cast<Switch>(m_pressed);
  // Cleared before toggling, so lifting the finger later, even back over the same switch, does not
  // change the setting a second time.
  m_pressed = -1;
  toggle(pressed);
}

void CSettingUI::_touchEnded(Touch* touch) {
  // The close mark is tested first, then the pressed switch, then the help button. A switch needs
  // both the press and the release on it, while the other two ask only where the finger lifts.
  if (isTouchOn(m_cancel, touch)) {
    CThreadAudio::playEffect("sound/touch.mp3");
    _close();
  } else if (m_pressed >= 0 && isTouchOn(m_switches[m_pressed], touch)) {
    const Switch pressed = static_cast<Switch>(m_pressed);
    m_pressed = -1;
    toggle(pressed);
  } else if (isTouchOn(m_helpButton, touch)) {
    openHelp();
  }
}

void CSettingUI::_key(int key, Event* event) {
  // Must be read before stopPropagation, after which the event would always count as handled. The
  // event is stopped in either case, also for keys this dialog has no use for.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore) return;
  if (key == ck::BUTTON_DPAD_UP || key == ck::BUTTON_DPAD_DOWN) {
    CThreadAudio::playEffect("sound/touch.mp3");
    // With two rows, up and down do the same: from the music row to help, from anything else to
    // music.
    _focus(m_focused == m_musicRow ? m_helpRow : m_musicRow);
  } else if (key == ck::BUTTON_CONFIRM) {
    if (m_focused == m_musicRow) {
      // Forgets a touch still held on a switch, so that its release does not undo what the key has
      // just done.
      m_pressed = -1;
      toggle(MUSIC);
    } else if (m_focused == m_helpRow) {
      openHelp();
    }
  } else if (key == ck::BUTTON_BACK) {
    CThreadAudio::playEffect("sound/touch.mp3");
    _close();
  }
}

void CSettingUI::_close() {
  RefPtr<CSettingUI> keep(this);  // the handler that called us runs on after the removal
  removeFromParentAndCleanup(true);
}
