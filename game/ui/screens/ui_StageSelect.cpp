/*
 * Builds the stage map on the first entry and gives the rest of the class its view of the profile.
 * onEnter attaches the input listeners on each entry and onExit detaches them, while the pictures
 * are made just once. The build order matters: the level table and the panels come before the map,
 * because the map fills the panels for the selected stage while it is being made. Progress and
 * selection are read from the profile at each call of _progress and _selectedStage, so no copy of
 * them can go stale here.
 */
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
}  // namespace

engine::Scene* ui_StageSelect::scene(int sceneId) {
  return screenScene(engine::createWith<ui_StageSelect>([&](ui_StageSelect& layer) {
    if (!layer.init()) return false;
    layer.setSceneId(sceneId);
    return true;
  }));
}

ui_StageSelect::ui_StageSelect() { _bindInput(); }

void ui_StageSelect::onEnter() {
  CUIBaseLayer::onEnter();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // Entering the scene again must not add a second set of children; the listeners above are
  // attached again all the same.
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
  _buildButtons();
  _addTutorialOverlay();
}

void ui_StageSelect::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void ui_StageSelect::setUserCrystlsInfo() { showCrystalCount(m_crystalFrame); }

// The map needs its points before this is asked: with an empty m_stages no stage counts as open. A
// stage count of 20 with 16 points gives 16.
StageProgress ui_StageSelect::_progress() const {
  const CUser* user = CUser::instance();
  // Only as many stages as the map has points can be open.
  return StageProgress{user->m_highestStage, std::min(user->m_stageCount, static_cast<int>(m_stages.size()))};
}

// A stored id of -1 gives 0 and one of 20 gives 15. The map may have fewer points than that, so
// the result does not prove that an icon exists.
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

