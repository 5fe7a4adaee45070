// Pausing and resuming the whole battle, the pause dialog and the pause button.

#include <functional>

#include "engine/base/Log.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/ScreenFlow.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFSNode.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/PlotDialog.h"
#include "game/profile/User.h"

using engine::Node;

namespace {

// A pause has three parts: the scene node itself, the battle objects through their own pauseTo,
// and the remaining nodes through the engine's pause. resumeTo walks the same children and undoes
// it. The back key and the pause button both come here, by way of a dialog where _canOpenPause
// allows one, and the dialog leads back through resumeToGame. The pauseAll and resumeAll methods
// are separate: they touch only objects of one kind and leave m_paused alone.
constexpr int kRunningTag = 20150529;  // the pause button while the battle runs
constexpr int kPausedTag = 20150530;   // the pause button while it has paused the battle
constexpr int kPauseDialogZ = 100000;
constexpr int kObjectDepth = 5;

// Goes one level down only; grandchildren are not paused by this.
void pauseWithChildren(Node* node) {
  node->pause();
  for (Node* child : node->getChildren()) child->pause();
}

void resumeWithChildren(Node* node) {
  node->resume();
  for (Node* child : node->getChildren()) child->resume();
}

}  // namespace

void CFightScene::pauseTo(bool) {
  m_paused = true;
  // Holds what runs on the scene itself, such as the clock's tick and the tutorial's delays.
  pause();
  for (Node* child : getChildren()) {
    if (CFSObject* object = heldObject(child)) {
      object->pauseTo(nullptr, kObjectDepth);
    } else if (child == m_uiLayer) {
      // The layer itself runs on, so that the pause button keeps working.
      for (Node* ui : m_uiLayer->getChildren()) {
        // Both callers that open the dialog add it after this walk, so it is not paused with the
        // rest.
        if (ui->getName() != "menu") pauseWithChildren(ui);
      }
    } else {
      pauseWithChildren(child);
    }
  }
}

void CFightScene::resumeTo(bool) {
  m_paused = false;
  resume();
  for (Node* child : getChildren()) {
    if (CFSObject* object = heldObject(child)) {
      // A frozen object stays still until its freeze ends.
      if (!object->isFreeze()) object->resumeTo(nullptr, kObjectDepth);
    } else if (child == m_uiLayer) {
      // The menu is resumed too, although it was never paused, so no exception is needed here.
      for (Node* ui : m_uiLayer->getChildren()) resumeWithChildren(ui);
    } else {
      resumeWithChildren(child);
    }
  }
}

void CFightScene::resumeToGame() {
  if (m_itemPanel) {
    // Items or skills may have changed while the dialog was open, so the panel is brought up to
    // date before anything moves again.
    _reloadItemPanel();
    checkIsSkillAdd();
  }
  resumeTo(false);
}

// Where this is false the two ways in differ: the back key does nothing, while the pause button
// falls back to its toggle.
bool CFightScene::_canOpenPause() const {
  CUser* user = CUser::instance();
  return user->isLevelupAllEnd() && user->getUInewbieStatus() == 8 && !m_gameOver && !m_missionComplete;
}

engine::Node* CFightScene::_createPauseDialog() {
  engine::Node* dialog = screenFlow().createPauseDialog([this] { resumeToGame(); }, [this] { resumeToGame(); });
  if (!dialog) engine::log("APP", "battle: the pause dialog cannot be made; the battle goes on");
  return dialog;
}

void CFightScene::_addPauseDialog(engine::Node* dialog) {
  dialog->setPosition(0.f, 0.f);
  addUI(dialog, kPauseDialogZ, std::string("pauseUI"));
}

void CFightScene::_pauseFromKey() {
  // The test of m_paused keeps a repeated key from stacking dialogs, and also from opening one
  // over a pause made elsewhere.
  if (m_paused || !_canOpenPause()) return;
  pauseTo(false);
  if (engine::Node* dialog = _createPauseDialog()) {
    _addPauseDialog(dialog);
  } else {
    // Paused without a dialog there would be no way back.
    resumeTo(false);
  }
}

void CFightScene::_menu(engine::Ref* sender) {
  // A story dialogue holds the battle paused until it ends.
  if (m_uiLayer && m_uiLayer->getChildByName(_CPlotDialog::kName)) return;
  if (_canOpenPause()) {
    // The dialog is made before the battle is paused, so a failure leaves the battle running with
    // nothing to undo.
    if (engine::Node* dialog = _createPauseDialog()) {
      pauseTo(false);
      _addPauseDialog(dialog);
    }
    return;
  }
  // During the tutorial and after the end the button is a plain toggle.
  auto* item = dynamic_cast<Node*>(sender);
  if (!item) return;
  // The tag is the toggle's only memory: it changes with each press and names the state the battle
  // is now in. Resuming this way goes to resumeTo directly, so the item panel is not reloaded.
  if (item->getTag() == kRunningTag) {
    item->setTag(kPausedTag);
    pauseTo(false);
  } else if (item->getTag() == kPausedTag) {
    item->setTag(kRunningTag);
    resumeTo(false);
  }
}

// --- every object of a kind at once ---

template <class Pick>
void CFightScene::_pauseObjects(bool pause, const Pick& pick) {
  for (Node* child : getChildren()) {
    CFSObject* object = heldObject(child);
    if (!object || !pick(object)) continue;
    if (pause) {
      object->pauseTo(nullptr, kObjectDepth);
    } else {
      object->resumeTo(nullptr, kObjectDepth);
    }
  }
}

// The matching pause and resume methods use the same test, so each resume reaches the kind its
// pause held, including objects that joined the scene in between.
void CFightScene::pauseAllObject() { _pauseObjects(true, [](CFSObject*) { return true; }); }
void CFightScene::pauseAllHero() { _pauseObjects(true, [](CFSObject* o) { return o->isHero(); }); }
void CFightScene::pauseAllEnemy() { _pauseObjects(true, [](CFSObject* o) { return o->isEnemy(); }); }
void CFightScene::pauseAllBullet() { _pauseObjects(true, [](CFSObject* o) { return o->isBullet(); }); }
void CFightScene::pauseAllBarrier() { _pauseObjects(true, [](CFSObject* o) { return o->isBarrier(); }); }
void CFightScene::pauseAllDrop() { _pauseObjects(true, [](CFSObject* o) { return o->isDrop(); }); }
void CFightScene::pauseAllGold() { _pauseObjects(true, [](CFSObject* o) { return o->isGold(); }); }
void CFightScene::resumeAllObject() { _pauseObjects(false, [](CFSObject*) { return true; }); }
void CFightScene::resumeAllHero() { _pauseObjects(false, [](CFSObject* o) { return o->isHero(); }); }
void CFightScene::resumeAllEnemy() { _pauseObjects(false, [](CFSObject* o) { return o->isEnemy(); }); }
void CFightScene::resumeAllBullet() { _pauseObjects(false, [](CFSObject* o) { return o->isBullet(); }); }
void CFightScene::resumeAllBarrier() { _pauseObjects(false, [](CFSObject* o) { return o->isBarrier(); }); }
void CFightScene::resumeAllDrop() { _pauseObjects(false, [](CFSObject* o) { return o->isDrop(); }); }
void CFightScene::resumeAllGold() { _pauseObjects(false, [](CFSObject* o) { return o->isGold(); }); }
