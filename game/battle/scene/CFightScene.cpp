/*
 * Carries the battle layer from creation through entry to exit, and indexes battle objects as they
 * come and go. The addChild overloads divert battle objects to _addHeld, which wraps them in a
 * holder and files that holder under the object's id; the removal methods take the entries out
 * again. onEnter publishes the battle through instance(), then makes the dragon, the layers, the
 * script and the skills, stopping after the dragon in a preview. onExit withdraws the battle and
 * cuts the links into the script before destroying it.
 */
#include "game/battle/scene/CFightScene.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFSNode.h"
#include "game/battle/scene/ItemPanel.h"
#include "game/battle/scene/SkillButton.h"
#include "game/battle/scene/ResultManager.h"
#include "game/battle/skills/AwakeSkill.h"
#include "game/battle/skills/Skill.h"
#include "game/data/InfoTable.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ScreenScene.h"

using engine::Node;

namespace {

// The battle most recently entered, while it is on the stage.
CFightScene* g_pFightScene = nullptr;

}  // namespace

CFightScene::CFightScene() { m_contentSize = CVisibleRect::getVisibleRect().size; }

CFightScene::~CFightScene() {
  if (g_pFightScene == this) g_pFightScene = nullptr;
}

CFightScene* CFightScene::create(const CTHero* hero, bool preview) {
  return engine::createWith<CFightScene>([&](CFightScene& layer) {
    if (!layer.init()) return false;
    layer.m_preview = preview;
    // Only the pointer is kept, and the dragon is not made before onEnter, so the record must live
    // at least until then.
    layer.m_previewHero = hero;
    return true;
  });
}

engine::Scene* CFightScene::_Scene(const CTHero* hero) {
  return screenScene(create(hero, false));
}

engine::Scene* CFightScene::scene() { return _Scene(nullptr); }

CFightScene* CFightScene::instance() { return g_pFightScene; }

// --- children ---

void CFightScene::_addHeld(CFSObject* object, int z, int tag, const std::string* name) {
  // A holder whose object stayed elsewhere would register it twice and keep
  // pointing at it once it is gone.
  if (object->getParent()) {
    engine::log("APP", "battle: an object already placed is not added again");
    return;
  }
  _CFSNode* holder = _CFSNode::create();
  if (!holder) return;
  holder->m_object = object;
  holder->addChild(object);
  if (name) {
    Layer::addChild(holder, z, *name);
  } else {
    Layer::addChild(holder, z, tag);
  }
  // Filed last, so a look-up by id made while the holder is being added does not find the object
  // yet. A second holder with the same id replaces the first.
  m_registry[object->getObjectId()] = holder;
}

void CFightScene::removeChild(Node* child, bool cleanup) {
  // Forgotten before the holder's exit hooks run, so nothing finds an object
  // that is on its way out.
  if (auto* holder = dynamic_cast<_CFSNode*>(child)) {
    auto it = holder->m_object ? m_registry.find(holder->m_object->getObjectId()) : m_registry.end();
    // The entry goes only if it still names this holder: when id 7 has since been filed under
    // another holder, removing the old one must leave the newer entry alone.
    if (it != m_registry.end() && it->second == holder) m_registry.erase(it);
  }
  Layer::removeChild(child, cleanup);
}

void CFightScene::removeAllChildrenWithCleanup(bool cleanup) {
  m_registry.clear();
  Layer::removeAllChildrenWithCleanup(cleanup);
  // Objects added by exit hooks while the children went are gone as well.
  m_registry.clear();
}

void CFightScene::addChild(Node* child) {
  if (auto* object = dynamic_cast<CFSObject*>(child)) {
    _addHeld(object, object->toScenetOrder(), Node::INVALID_TAG, nullptr);
    return;
  }
  Layer::addChild(child);
}

void CFightScene::addChild(Node* child, int z) { addChild(child, z, Node::INVALID_TAG); }

void CFightScene::addChild(Node* child, int z, int tag) {
  if (auto* object = dynamic_cast<CFSObject*>(child)) {
    _addHeld(object, z, tag, nullptr);
    return;
  }
  Layer::addChild(child, z, tag);
}

void CFightScene::addChild(Node* child, int z, const std::string& name) {
  if (auto* object = dynamic_cast<CFSObject*>(child)) {
    _addHeld(object, z, Node::INVALID_TAG, &name);
    return;
  }
  Layer::addChild(child, z, name);
}

// The heads-up and background layers exist only once onEnter has built them, and a preview never
// does, so addUI and addBG need a full battle that has entered.
void CFightScene::addUI(Node* node) { m_uiLayer->addChild(node); }
void CFightScene::addUI(Node* node, int z) { m_uiLayer->addChild(node, z); }
void CFightScene::addUI(Node* node, int z, int tag) { m_uiLayer->addChild(node, z, tag); }
void CFightScene::addUI(Node* node, int z, const std::string& name) { m_uiLayer->addChild(node, z, name); }
void CFightScene::addBG(Node* node) { m_bgLayer->addChild(node); }
void CFightScene::addBG(Node* node, int z) { m_bgLayer->addChild(node, z); }
void CFightScene::addBG(Node* node, int z, int tag) { m_bgLayer->addChild(node, z, tag); }
void CFightScene::addBG(Node* node, int z, const std::string& name) { m_bgLayer->addChild(node, z, name); }

// --- entering and leaving the stage ---

void CFightScene::onEnter() {
  Layer::onEnter();
  // Set before the dragon is made, so code run by its creation can already reach the battle
  // through instance().
  g_pFightScene = this;
  scheduleUpdate();

  m_hero = _createHero();
  if (m_hero) {
    addChild(m_hero);
    if (auto* hero = dynamic_cast<IFightHero*>(m_hero)) hero->SetDragonPostion(CVisibleRect::center());
  }
  if (m_preview) return;

  m_gameOver = m_missionComplete = m_paused = false;
  m_uiLayer = Node::create();
  // Holders share the parent with both layers, so a z order between -100 and 100 keeps an object
  // above the scenery and below the heads-up display.
  Layer::addChild(m_uiLayer, 100);
  m_bgLayer = Node::create();
  Layer::addChild(m_bgLayer, -100);

  _initBatchLinked(CUser::instance()->getselectStageID());
  _initBackground();
  _initSpeedLines();
  m_hitCount = 0;
  ResultManager::instance()->stageInit();
  _buildHud();
  if (CTInfo::instance()->m_isDebug) _addDebugSwitches();
  _addGoldParticle();
  CThreadAudio::playBackgroundMusic("sound/bossbackground3.ogg");

  _initSkills();
  // Stays at 1, the plain damage, when no equipped skill is found.
  m_damageScale = 1.f;
  if (CSkill* skill = CUser::instance()->findSkillWithTID(CUser::instance()->getequipedskillId()))
    m_damageScale = skill->getAdditionToHero();
  _armSkillButton();
  _buildStamps();

  _addInputListeners();
  _addTimeLabel();
  _initNewbieLevelup();
  _enterNewbieLevelup("oneEnterLevelup");
  // Hidden rather than left out, so later code can still add to the layer.
  if (!CTInfo::instance()->m_isShowUI) m_uiLayer->setVisible(false);
}

void CFightScene::_forgetScripts() {
  // The holders and their objects outlive the script: none may keep a link to it.
  for (Node* child : getChildren()) {
    CFSObject* object = heldObject(child);
    if (!object) continue;
    object->m_batchLinked = nullptr;
    object->m_setIndex = object->m_batchIndex = object->m_copyIndex = -1;
  }
  // Waits running on the scene call back into the script, so they are stopped before it is
  // destroyed. The time-linked list goes first too, as it points inside the main script.
  stopAllActionsByTag(kScriptActionTag);
  m_timeLinked.clear();
  m_mainScript.reset();
}

void CFightScene::onExit() {
  Layer::onExit();
  unscheduleUpdate();
  _removeInputListeners();
  _releaseSkills();
  _forgetScripts();
  // Another battle may have entered before this one leaves; the pointer is then that battle's and
  // must stay.
  if (g_pFightScene == this) g_pFightScene = nullptr;
  // A preview leaves the time scale, the music and the items to the screen it sits on.
  if (m_preview) return;
  // The scheduler is shared by the whole game, so a slowed battle would otherwise slow the next
  // screen as well.
  engine::Director::instance()->getScheduler()->setTimeScale(1.f);
  itemGiveBack();
  CThreadAudio::playBackgroundMusic("sound/bossbackground2.ogg");
  m_tipCrazy.reset();
  m_tipHP.reset();
  m_tipEN.reset();
  m_tipAwake.reset();
  m_tipSuperWater.reset();
}

