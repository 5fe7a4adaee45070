#include "game/ui/screens/ui_StageSelect.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/CrystalFrame.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/tutorial/CNewbiUI.h"

namespace {

constexpr int kTouchPriority = -200;
constexpr int kKeyboardPriority = -1;
constexpr float kFadeSeconds = 0.3f;

// What a key asks of the map, the keyboard and the controller alike.
enum KeyAction { KEY_OTHER, KEY_CONFIRM, KEY_BACK, KEY_LEFT, KEY_RIGHT };

KeyAction keyboardAction(engine::KeyCode key) {
  switch (key) {
    case engine::KeyCode::KEY_KP_ENTER: return KEY_CONFIRM;
    case engine::KeyCode::KEY_BACK: return KEY_BACK;
    case engine::KeyCode::KEY_LEFT_ARROW: return KEY_LEFT;
    case engine::KeyCode::KEY_RIGHT_ARROW: return KEY_RIGHT;
    default: return KEY_OTHER;
  }
}

KeyAction controllerAction(int key) {
  switch (key) {
    case engine::ControllerKey::BUTTON_CONFIRM: return KEY_CONFIRM;
    case engine::ControllerKey::BUTTON_BACK: return KEY_BACK;
    case engine::ControllerKey::BUTTON_DPAD_LEFT: return KEY_LEFT;
    case engine::ControllerKey::BUTTON_DPAD_RIGHT: return KEY_RIGHT;
    default: return KEY_OTHER;
  }
}

}  // namespace

engine::Scene* ui_StageSelect::scene(int sceneId) {
  return screenScene(engine::createWith<ui_StageSelect>([&](ui_StageSelect& layer) {
    if (!layer.init()) return false;
    layer.setSceneId(sceneId);
    return true;
  }));
}

ui_StageSelect::ui_StageSelect() {
  // Touches reach the stage icons below; the screen's own touch buttons come later.
  m_listeners.touch().setSwallowTouches(false);
  m_listeners.keyboard().onKeyPressed = [this](engine::KeyCode key, engine::Event* e) {
    _key(keyboardAction(key), e);
  };
  m_listeners.controller().onKeyDown = [this](engine::Controller*, int key, engine::Event* e) {
    _key(controllerAction(key), e);
  };
}

void ui_StageSelect::onEnter() {
  CUIBaseLayer::onEnter();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  if (m_built) return;
  m_built = true;
  const engine::Size frameSize = engine::Director::instance()->getFrameSize();
  const engine::Rect visible = CVisibleRect::getVisibleRect();

  if (engine::Sprite* guide = engine::Sprite::create("tvlead.png")) {
    const engine::Size s = guide->getContentSize();
    guide->setPosition(engine::Vec2(visible.size.width - s.width / 2, s.height / 2));
    addChild(guide, 1000);
  }
  m_crystalFrame = createCrystalFrame(1);
  if (m_crystalFrame) {
    const engine::Size s = m_crystalFrame->getContentSize();
    m_crystalFrame->setPosition(
        engine::Vec2(visible.size.width - s.width / 2, visible.size.height - s.height / 2));
    addChild(m_crystalFrame);
  }
  m_levelInfos = CTGamelevelInfoManager::instance()->m_infoMap;
  _buildLevelPanel();
  _buildTitlePanel(frameSize);
  _buildMap();
  _buildTips();
  _addTutorialOverlay();
}

void ui_StageSelect::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void ui_StageSelect::setUserCrystlsInfo() { showCrystalCount(m_crystalFrame); }

StageProgress ui_StageSelect::_progress() const {
  const CUser* user = CUser::instance();
  // Only as many stages as the map has points can be open.
  return StageProgress{user->m_highestStage, std::min(user->m_stageCount, static_cast<int>(m_stages.size()))};
}

int ui_StageSelect::_selectedStage() const {
  return std::clamp(CUser::instance()->getselectStageID(), 0, kStageCount - 1);
}

engine::ui::ImageView* ui_StageSelect::getStageIcon(int stage) const {
  return stage >= 0 && stage < static_cast<int>(m_stages.size()) ? m_stages[stage].icon : nullptr;
}

void ui_StageSelect::_addTutorialOverlay() {
  const int status = CUser::instance()->getUInewbieStatus();
  if (status != 4 && status != 5 && status != 7) return;
  CNewbiUI* overlay = CNewbiUI::create();
  if (!overlay) return;
  if (status == 7) overlay->setHostCallback([this] { setUserCrystlsInfo(); });
  addChild(overlay, CNewbiUI::kZOrder, CNewbiUI::kTag);
}

void ui_StageSelect::_key(int action, engine::Event* event) {
  if (event->isStopped() || m_leaving) return;
  bool handled = true;
  switch (action) {
    case KEY_CONFIRM:
      CThreadAudio::playEffect("sound/touch.mp3");
      _startFight();
      break;
    case KEY_BACK:
      CThreadAudio::playEffect("sound/touch.mp3");
      _back();
      break;
    case KEY_LEFT:
      CThreadAudio::playEffect("sound/touch.mp3");
      handled = _selectedStage() >= 1 && _choose(_selectedStage() - 1, false);
      break;
    case KEY_RIGHT:
      CThreadAudio::playEffect("sound/Beep.mp3");
      handled = _choose(_selectedStage() + 1, false);
      break;
    default:
      break;
  }
  if (handled) event->stopPropagation();
  if (handled && (action == KEY_LEFT || action == KEY_RIGHT) && m_scrollView)
    m_scrollView->jumpToPercentHorizontal(stageScrollPercent(_selectedStage()));
}

void ui_StageSelect::_back() { m_leaving = fadeToScene(CLobby::scene(), kFadeSeconds); }

void ui_StageSelect::_startFight() {
  CUser::instance()->m_isBossMode = false;
  m_leaving = replaceRunningScene(createBattleScene());
}
