// The level script's interpreter: which level a battle plays, one frame of a
// script, the loops beside it, and the link from each spawned object back to
// the entry that made it.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Angles.h"
#include "engine/base/Log.h"
#include "engine/platform/Analytics.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/PlotDialog.h"
#include "game/data/ExpressionArgs.h"
#include "game/data/CopyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/Hero.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/services/HttpManager.h"

using engine::Vec2;

namespace {

// Text longer than 63 characters is cut, not overrun. Formats with fewer than three placeholders
// leave the spare arguments unused.
std::string format(const char* fmt, int a, int b = 0, int c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, fmt, a, b, c);
  return text;
}

constexpr int kPlotZ = 100;

void telemetry(const std::string& line) { HttpManager::instance()->ServerLog(line.c_str()); }

}  // namespace

// Picks the level file: copy000 until isLevelupAllEnd holds, even in boss mode, then the boss
// level or the stage's own. stage counts from 0 while the reports count from 1, so stage 4 plays
// copy4.xml and is reported as level_5.
void CFightScene::_initBatchLinked(int stage) {
  CUser* user = CUser::instance();
  const CHero* hero = user->getequipedHero();
  const int heroId = hero ? int(hero->getTid()) : 0;
  const int skillId = int(user->getequipedskillId());
  std::string path;
  if (!user->isLevelupAllEnd()) {
    path = "xml/copy/copy000.xml";
    engine::Analytics::instance().startLevel("level_000");
    telemetry("enter_000");
  } else if (user->m_isBossMode) {
    path = "xml/copy/copy999.xml";
    engine::Analytics::instance().startLevel("level_999");
    telemetry(format("enter_999_%d_%d", heroId, skillId));
  } else {
    // Only the sixteen stages have level files; a stray index plays the nearest.
    stage = std::clamp(stage, 0, CUser::kStageMax - 1);
    path = format("xml/copy/copy%d.xml", stage);
    engine::Analytics::instance().startLevel(format("level_%d", stage + 1));
    telemetry(format("enter_%d_%d_%d", stage + 1, heroId, skillId));
  }
  // Emptied before the old script is replaced, because its pointers lead to loop scripts owned by
  // nodes of that script.
  m_timeLinked.clear();
  m_mainScript = std::make_unique<_CBatchLinked>();
  m_mainScript->init(CTCopyManager::instance()->findGameCopy(path));
  if (m_mainScript->m_nodes.empty()) {
    // Nothing to play: the level ends rather than running for ever.
    engine::log("APP", "battle: level %s has no script; it ends at once", path.c_str());
    m_mainScript->m_finished = true;
  }
}

// index is a script's own m_index; moving it on lets _updateBatchLinked reach the next node from
// the following frame.
void CFightScene::_nextBatch(int& index) {
  ++index;
  _enterNewbieLevelup("oneAppearBatch");
}

// Holds a script at its current node for t seconds; _batchSetBack then moves it on. The action
// keeps raw pointers, so script and node must live until it fires, or it must be stopped by its
// tag first.
void CFightScene::_waitScript(float t, _CBatchLinked* script, _CBatchBase* node) {
  engine::Action* wait = engine::Sequence::create({engine::DelayTime::create(t), engine::CallFunc::create([script, node] {
                                                     if (CFightScene* scene = CFightScene::instance())
                                                       scene->_batchSetBack(script, node);
                                                   })});
  wait->setTag(kScriptActionTag);
  runAction(wait);
}

void CFightScene::_batchSetBack(_CBatchLinked* script, _CBatchBase* node) {
  if (dynamic_cast<_CBatchEventDelay*>(node) || dynamic_cast<_CBatchEventSpeed*>(node)) _nextBatch(script->m_index);
}

void CFightScene::usePlot(unsigned id) {
  // With the story switched off a plot is dropped, not queued.
  if (!CUser::instance()->getIsOpenStory() || !m_uiLayer) return;
  // One dialogue at a time: a second one would resume the battle under the first.
  if (m_uiLayer->getChildByName(_CPlotDialog::kName)) {
    m_waitingPlots.push_back(id);
    return;
  }
  if (_CPlotDialog* dialog = _CPlotDialog::create(id)) addUI(dialog, kPlotZ, std::string(_CPlotDialog::kName));
}

// Resumes the battle, then opens waiting dialogues until one stays on the screen. Each turn takes
// an id off the queue before using it, so the loop ends even if no dialogue can be created.
void CFightScene::_plotBack() {
  resumeTo(false);
  while (!m_waitingPlots.empty() && !(m_uiLayer && m_uiLayer->getChildByName(_CPlotDialog::kName))) {
    const unsigned next = m_waitingPlots.front();
    m_waitingPlots.pop_front();
    usePlot(next);
  }
}

void CFightScene::useSound(float, const char*) {}

// One frame of a script: nodes up to m_index are visited and finished ones skipped. The bound is
// fixed before the loop, so a node that moves the index on hands over to its successor in the next
// frame. Delays, sets and speed changes with m_isEnd hold the index back for a while, the end node
// leaves it where it is, and the other kinds move it on at once.
void CFightScene::_updateBatchLinked(float dt, _CBatchLinked* script) {
  if (!script) return;
  // A distance, not a time: at m_BatchSpeed 200 with a boost of 100, a frame of 0.02 s adds 6 to
  // the clock of each running batch.
  const float s = dt * ((script->m_copy ? script->m_copy->m_BatchSpeed : 0.f) + m_extraSpeed);
  const int bound = std::min(int(script->m_nodes.size()), script->m_index + 1);
  for (int i = 0; i < bound; ++i) {
    _CBatchBase* node = script->m_nodes[size_t(i)].get();
    if (node->m_done) continue;
    if (auto* delay = dynamic_cast<_CBatchEventDelay*>(node)) {
      // Marked at once, though the wait has only begun; otherwise each frame would start another
      // one.
      delay->m_done = true;
      _waitScript(delay->m_time, script, delay);
    } else if (auto* speed = dynamic_cast<_CBatchEventSpeed*>(node)) {
      speed->m_done = true;
      _speedChange(speed->m_time, speed->m_delta, speed->m_hold);
      if (speed->m_isEnd) {
        // Ramp up, hold and ramp down: with m_time 1.5 and m_hold 4 the script waits 7 s.
        _waitScript(2.f * speed->m_time + speed->m_hold, script, speed);
      } else {
        _nextBatch(script->m_index);
      }
    } else if (dynamic_cast<_CBatchEventEnd*>(node)) {
      node->m_done = true;
      script->m_finished = true;
    } else if (auto* set = dynamic_cast<_CBatchSet*>(node)) {
      // An empty set passes at once, as all_of is true for no elements.
      const bool allDone = std::all_of(set->m_batches.begin(), set->m_batches.end(),
                                       [](const std::unique_ptr<_CBatch>& b) { return b->m_done; });
      if (allDone) {
        set->m_done = true;
        _nextBatch(script->m_index);
        continue;
      }
      for (size_t b = 0; b < set->m_batches.size(); ++b) {
        _CBatch& batch = *set->m_batches[b];
        if (batch.m_done) continue;
        // With m_setEnd a batch lasts until its entries are finished, by _dead or by
        // _createCopyObject; without it, creating them is enough.
        const bool finished = std::all_of(batch.m_copyObjects.begin(), batch.m_copyObjects.end(),
                                          [set](const std::unique_ptr<_CCopyObject>& e) {
                                            return e->m_created && (!set->m_setEnd || e->m_finished);
                                          });
        if (finished) {
          batch.m_done = true;
          continue;
        }
        // The batches of a set run side by side, each on its own clock.
        batch.m_clock += s;
        for (size_t e = 0; e < batch.m_copyObjects.size(); ++e) {
          const _CCopyObject& entry = *batch.m_copyObjects[e];
          if (!entry.m_created && entry.m_record->m_BatchPositionX <= batch.m_clock)
            _createCopyObject(script, i, int(b), int(e), batch);
        }
      }
    } else if (auto* plot = dynamic_cast<_CBatchPlot*>(node)) {
      plot->m_done = true;
      _nextBatch(script->m_index);
      usePlot(plot->m_plotId);
    } else if (auto* sound = dynamic_cast<_CBatchSound*>(node)) {
      sound->m_done = true;
      _nextBatch(script->m_index);
      useSound(sound->m_time, sound->m_name.c_str());
    } else if (auto* linked = dynamic_cast<_CBatchTimeLinked*>(node)) {
      linked->m_done = true;
      _nextBatch(script->m_index);
      // A loop that is met again (its own script restarted) is already running.
      if (std::find(m_timeLinked.begin(), m_timeLinked.end(), linked->m_script.get()) == m_timeLinked.end())
        m_timeLinked.push_back(linked->m_script.get());
    }
  }
}

void CFightScene::_updateTimeLinked(float dt) {
  // By index: a loop may start another one while it runs.
  for (size_t i = 0; i < m_timeLinked.size(); ++i) {
    _CBatchLinked* script = m_timeLinked[i];
    // A loop that has passed its last node starts over. One that meets an end node does not get
    // that far, since that node leaves the index in place.
    if (script->m_index == int(script->m_nodes.size())) script->reset();
    _updateBatchLinked(dt, script);
  }
}

void CFightScene::_createCopyObject(_CBatchLinked* script, int setIndex, int batchIndex, int copyIndex,
                                    _CBatch& batch) {
  _CCopyObject& entry = *batch.m_copyObjects[size_t(copyIndex)];
  const CTCopyObject& record = *entry.m_record;
  entry.m_created = true;
  ObjectList made;
  createTo(this, record.m_ObjectExps, made, false);
  // The clock may have passed the entry's position by part of a frame. Moving the spawn point left
  // by that overshoot keeps the spacing independent of the frame rate: width 800, position 300 and
  // clock 304 give 946 instead of 950.
  const float spawnX = m_contentSize.width + 150.f - (batch.m_clock - record.m_BatchPositionX);
  bool entered = false;
  for (CFSObject* object : made) {
    // These four fields are the way back to the entry that getCopyObject follows, and _dead needs
    // them to finish it.
    object->m_batchLinked = script;
    object->m_setIndex = setIndex;
    object->m_batchIndex = batchIndex;
    object->m_copyIndex = copyIndex;
    object->m_moveSpeed = record.m_MvoeSpeed;
    object->m_moveAngle = record.m_MoveAngle;
    // At angle 0 the object keeps the direction it was created with.
    if (record.m_MoveAngle != 0.f) {
      object->m_moveDirX = std::cos(engine::degreesToRadians(record.m_MoveAngle));
      object->m_moveDirY = std::sin(engine::degreesToRadians(record.m_MoveAngle));
    }
    object->m_isHovering = record.m_NotHovering;
    object->m_dropExps = record.m_expsDrop;
    object->m_effectExps = record.m_effectExpsList;
    object->m_nihilityTime = record.m_nihilityTime;
    // The call stands left of the || so that it runs for every object; the other way round, the
    // first success would leave the rest without an entrance.
    entered = _showEntrance(object, record.m_ShowExps, spawnX, record.m_AI, record.m_nihilityTime) || entered;
  }
  // An entry none of whose objects came into the battle can never see one
  // leave it: it is finished now, so that a "setEnd" set does not wait for ever.
  if (!entered && !entry.m_finished) {
    engine::log("APP", "battle: entry %d of batch %d brought nothing into the battle (%s)", copyIndex, batchIndex,
                record.m_ObjectExps.c_str());
    entry.m_finished = true;
  }
}

// Runs each entrance named in the expression; an unknown name puts the object at (0, 0). The
// result tells whether the object counts as having entered: callTo does in any case, and otherwise
// _inBattle decides.
bool CFightScene::_showEntrance(CFSObject* object, const std::string& showExps, float spawnX, const std::string& ai,
                                float nihility) {
  bool portal = false;
  ExpItemMap items;
  _expressions(showExps.c_str(), items);
  for (const auto& item : items) {
    const std::string& name = item.first;
    const ExpArgs& a = item.second;
    if (name == "MoveTo") {
      const float y = YScreenAdjust(argFloat(a, 2));
      moveTo(object, argFloat(a, 0), Vec2(spawnX, y), Vec2(XScreenAdjust(argFloat(a, 1)), y), ai, nihility);
    } else if (name == "EaseIn") {
      const float y = YScreenAdjust(argFloat(a, 3));
      easeInTo(object, argFloat(a, 0), argFloat(a, 1), Vec2(spawnX, y), Vec2(XScreenAdjust(argFloat(a, 2)), y), ai,
               nihility);
    } else if (name == "callTo") {
      callTo(object, argFloat(a, 0), argFloat(a, 1), Vec2(XScreenAdjust(argFloat(a, 2)), YScreenAdjust(argFloat(a, 3))),
             ai, nihility);
      portal = true;
    } else if (name == "setPositionY") {
      setTo(object, Vec2(spawnX, XScreenAdjust(argFloat(a, 0))), ai, nihility);
    } else if (name == "setTrackingY") {
      lockHeroYTo(object, spawnX, ai, nihility);
    } else if (name == "SwingY") {
      swingY(object, Vec2(spawnX, argFloat(a, 0)), argFloat(a, 1), XScreenAdjust(argFloat(a, 2)),
             YScreenAdjust(argFloat(a, 3)));
    } else if (name == "setTo") {
      setTo(object, Vec2(XScreenAdjust(argFloat(a, 0)), XScreenAdjust(argFloat(a, 1))), ai, nihility);
    } else {
      setTo(object, Vec2(0.f, 0.f), ai, nihility);
    }
  }
  return portal || _inBattle(object);
}

void CFightScene::_dead(CFSObject* object) {
  // The scene graph owns the dragon: once it leaves, the battle goes on without it.
  if (object == m_hero) m_hero = nullptr;
  // Looked up before the indices are cleared below, since they lead to the entry. Once they are
  // -1, a second call for the same object stops at the next line.
  _CCopyObject* entry = getCopyObject(object);
  if (!entry || entry->m_finished) return;
  entry->m_finished = true;
  object->m_setIndex = object->m_batchIndex = object->m_copyIndex = -1;
  if (!object->isBoss()) return;
  CUser* user = CUser::instance();
  if (!user->m_isBossMode) {
    if (m_uiLayer) m_uiLayer->removeChildByName("BossInfoPanel");
    CThreadAudio::playBackgroundMusic("sound/bossbackground3.ogg");
    return;
  }
  // Boss mode: the boss panels are not built yet; the music follows the bosses still alive.
  ObjectList enemies;
  getAllEnemy(enemies);
  // The object itself is left out, as it may still be among the children and not be marked dead.
  const bool bossAlive = std::any_of(enemies.begin(), enemies.end(), [object](const CFSObject* e) {
    return e != object && e->isBoss() && !e->isDead();
  });
  if (!bossAlive) CThreadAudio::playBackgroundMusic("sound/bossbackground3.ogg");
}
