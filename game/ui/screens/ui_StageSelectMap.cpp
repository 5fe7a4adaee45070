// The stage map's map: the stage points, the marker and its particles, the
// choice of a stage and the refusal tips.

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/screens/ui_StageSelect.h"

using namespace engine;

namespace {

// The stage points on the map, by stage index.
const Vec2 kStagePoints[ui_StageSelect::kStageCount] = {
    {160, 240},  {290, 320},  {410, 260},  {540, 350},  {660, 280},  {790, 200},  {910, 270},  {1010, 180},
    {1170, 290}, {1350, 250}, {1460, 330}, {1590, 200}, {1730, 270}, {1920, 230}, {2080, 320}, {2160, 180}};

const Vec2 kMarkerLift(0, 25);

ParticleSystem* addSelectParticles(Node* map, const char* file, const Vec2& position) {
  ParticleSystem* particles = ParticleSystem::create(file);
  if (!particles) return nullptr;
  particles->setScale(1.5f);
  particles->setPosition(position);
  particles->setPositionType(ParticleSystem::PositionType::RELATIVE);
  map->addChild(particles, 3);
  return particles;
}

}  // namespace

void ui_StageSelect::_buildMap() {
  const Rect visible = CVisibleRect::getVisibleRect();
  m_scrollView = ui::ScrollView::create();
  if (!m_scrollView) return;
  m_scrollView->setDirection(ui::ScrollView::Direction::HORIZONTAL);
  m_scrollView->setBounceEnabled(false);
  m_scrollView->setContentSize(visible.size);
  m_scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
  m_scrollView->setPosition(CVisibleRect::center());
  m_scrollView->setBackGroundColor(Color3B(255, 0, 0));
  // z -1 keeps the map behind the buttons, which are added to the layer at 0 and above, whatever
  // the order of adding.
  addChild(m_scrollView, -1);

  m_map = ui::ImageView::create("map_bg.jpg");
  const Size size = m_map->getContentSize();
  m_scrollView->setInnerContainerSize(size);
  m_map->setPosition(Vec2(size.width / 2, size.height / 2));
  m_scrollView->addChild(m_map);
  const char* tiles[] = {"map_bg_01.jpg", "map_bg_02.jpg", "map_bg_03.jpg"};
  // The tiles' left edges lie at x 0, 1024 and 2048. A tile that fails to load leaves its place
  // empty and does not shift the others.
  for (int i = 0; i < 3; ++i) {
    if (Sprite* tile = Sprite::create(tiles[i])) {
      const Size t = tile->getContentSize();
      tile->setPosition(Vec2(t.width / 2 + 1024.f * i, size.height / 2));
      m_map->addChild(tile);
    }
  }
  createMapFormation(m_map);
  if (Sprite* cloud = Sprite::create("map_cloud.png")) {
    const Size c = cloud->getContentSize();
    cloud->setPosition(Vec2(size.width - c.width / 2, c.height / 2));
    m_map->addChild(cloud, 4);
  }
}

void ui_StageSelect::createMapFormation(Node* map) {
  m_stages.clear();
  // A table without stages gives a map without points to choose.
  const int stageRows = std::min<int>(static_cast<int>(m_levelInfos.size()), kStageCount);
  if (stageRows == 0) engine::log("APP", "stage map: the game-level table holds no stage");
  // All points are added before the first call of _progress, which limits the open stages to
  // m_stages.size(). With both steps in one loop, stage 0 would be judged as if the map had a
  // single point.
  for (int i = 0; i < stageRows; ++i) m_stages.emplace_back(kStagePoints[i]);

  for (int i = 0; i < static_cast<int>(m_stages.size()); ++i) {
    const StageLook& look = stageLook(_progress().stateOf(i));
    ui::ImageView* icon = ui::ImageView::create(look.picture);
    // The tag is the stage index; touchStagePoint reads it back to learn which stage was touched.
    map->addChild(icon, 1, i);
    icon->setPosition(m_stages[i].position);
    icon->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) {
      touchStagePoint(sender, static_cast<int>(type));
    });
    icon->setTouchEnabled(true);
    _pulse(icon, look.scale, look.pulse);
    m_stages[i].icon = icon;
  }
  // Without points m_stageMarker stays null, and with it no choice of a stage can succeed.
  if (m_stages.empty()) return;

  // The selected stage may lie beyond a short table: with 5 points and 9 stored, the last point,
  // 4, is shown. The profile keeps its 9.
  const int selected = std::min(_selectedStage(), static_cast<int>(m_stages.size()) - 1);
  const Vec2 at = m_stages[selected].position;
  m_stageMarker = Sprite::create("stageSelect.png");
  if (m_stageMarker) {
    m_stageMarker->setScale(1.5f);
    m_stageMarker->setPosition(at + kMarkerLift);
    map->addChild(m_stageMarker, 3);
    _hopMarker();
  }
  // Table ids count from 1, stage indices from 0.
  setgamelevelInfo(selected + 1);
  if (m_scrollView) m_scrollView->jumpToPercentHorizontal(stageScrollPercent(selected));
  m_selectParticle1 = addSelectParticles(map, "particle/ui_selectIcon_1.plist", at);
  m_selectParticle2 = addSelectParticles(map, "particle/ui_selectIcon_2.plist", at);
}

void ui_StageSelect::_pulse(Node* icon, float scale, float pulse) {
  icon->setScale(scale);
  // The first round starts from scale, the later ones from 1: an icon at 1.2 grows to 1.7, falls
  // to 1 and then swings between those two. Stopping an earlier pulse is left to the caller.
  icon->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.5f, pulse), ScaleTo::create(0.5f, 1.f)})));
}

void ui_StageSelect::_hopMarker() {
  m_stageMarker->stopAllActions();
  // A jump with no offset ends where it began, so repeating it does not drift: two hops of 15 in
  // each second. It measures from the marker's place when it starts, so setPosition has to come
  // before this call.
  m_stageMarker->runAction(RepeatForever::create(JumpBy::create(1.f, Vec2(), 15.f, 2)));
}

void ui_StageSelect::touchStagePoint(Ref* sender, int touchType) {
  if (touchType != static_cast<int>(ui::Widget::TouchEventType::ENDED) || !m_stageMarker || m_leaving) return;
  auto* icon = dynamic_cast<ui::ImageView*>(sender);
  if (!icon) return;
  _choose(icon->getTag(), true);
}

bool ui_StageSelect::_choose(int stage, bool withSound) {
  switch (_progress().choose(stage)) {
    case StageProgress::Choice::UNLOCK_TIP:
      _showTip(m_unlockTip, m_unlockTipReady, &ui_StageSelect::onNotifyOver1);
      return false;
    case StageProgress::Choice::WAIT_TIP:
      _showTip(m_waitTip, m_waitTipReady, &ui_StageSelect::onNotifyOver2);
      return false;
    case StageProgress::Choice::ALLOWED:
      break;
  }
  // The rules may allow a stage that has no icon, or the one already chosen; both count as no
  // change. These tests also give _select what it relies on, an icon and a marker that exist.
  if (stage < 0 || stage == CUser::instance()->getselectStageID() || !getStageIcon(stage) || !m_stageMarker)
    return false;
  _select(stage, withSound);
  return true;
}

void ui_StageSelect::_select(int stage, bool withSound) {
  // The previous stage is read from the profile, so this has to run before setselectStageID below;
  // afterwards the new icon would be taken for the old one.
  if (ui::ImageView* previous = getStageIcon(_selectedStage())) {
    previous->stopAllActions();
    _pulse(previous, 1.2f, 1.7f);
  }
  ui::ImageView* icon = getStageIcon(stage);
  icon->stopAllActions();
  icon->setScale(1.5f);
  m_stageMarker->setPosition(icon->getPosition() + kMarkerLift);
  if (withSound) CThreadAudio::playEffect("sound/Beep.mp3");
  _hopMarker();
  for (ParticleSystem* particles : {m_selectParticle1, m_selectParticle2}) {
    if (!particles) continue;
    particles->resetSystem();
    particles->setPosition(icon->getPosition());
  }
  CUser::instance()->setselectStageID(stage);
  setgamelevelInfo(stage + 1);
}

void ui_StageSelect::_buildTips() {
  const Vec2 centre = CVisibleRect::center();
  for (Sprite** tip : {&m_unlockTip, &m_waitTip}) {
    *tip = Sprite::create(tip == &m_unlockTip ? "unlockTip.png" : "waitTip.png");
    if (!*tip) continue;
    (*tip)->setPosition(centre);
    (*tip)->setVisible(false);
    addChild(*tip, 1000);
  }
  m_unlockTipReady = true;
  m_waitTipReady = true;
}

void ui_StageSelect::_showTip(Sprite* tip, bool& ready, void (ui_StageSelect::*over)()) {
  if (!tip || !ready) return;
  // Further refusals are ignored until the sequence ends and over sets ready again, 0.2 + 0.3 +
  // 0.4 = 0.9 seconds later. Otherwise several sequences would run on the same sprite at once.
  ready = false;
  tip->setVisible(true);
  tip->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.3f), FadeOut::create(0.4f),
                                   CallFunc::create([this, over] { (this->*over)(); })}));
}

void ui_StageSelect::_endTip(Sprite* tip, bool& ready) {
  ready = true;
  if (!tip) return;
  // The sequence leaves the tip at scale 1.3 and opacity 0; without this reset the next showing
  // would start out invisible.
  tip->setScale(1.f);
  tip->setOpacity(255);
  tip->setVisible(false);
}

// Each tip has its own flag and its own ending, so one can be shown while the other is still
// fading.
void ui_StageSelect::onNotifyOver1() { _endTip(m_unlockTip, m_unlockTipReady); }
void ui_StageSelect::onNotifyOver2() { _endTip(m_waitTip, m_waitTipReady); }
