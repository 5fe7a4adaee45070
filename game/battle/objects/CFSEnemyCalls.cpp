// The summoning steps of an enemy: warning meteors (one of them made to cover
// the dragon), enemies through portals and bullets through portals, each
// list walked item by item with its pauses.

#include "engine/actions/CompositeActions.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/CWarnMeteo.h"
#include "game/battle/objects/SkillScript.h"
#include "game/data/BarrierTable.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/ExpressionArgs.h"

using engine::Vec2;

namespace {

// Half the height of the meteor the record's warning meteo launches; negative without one.
float warnMeteoHalfHeight(const CTSkillCallMeteo& record) {
  // The callers read a negative result as nothing to launch. A warning record without a meteor
  // gives 0 instead: the list is still called, but each meteor then covers just its own height.
  ExpItemMap items;
  _expressions(record.m_expsMeteo.c_str(), items);
  auto it = items.find("barrier_warnMeteo");
  if (it == items.end()) return -1.f;
  const auto* warn = CTBarrierManager::instance()->m_warnMeteoMap.find(unsigned(argFloat(it->second, 0)));
  if (!warn) return -1.f;
  return warn->m_meteo ? float(warn->m_meteo->m_Size.y) / 2.f : 0.f;
}

}  // namespace

void CFSEnemy::_callMeteoStart(_CSECallMeteo* step) {
  _removePath();
  if (step->m_record && !step->m_lists.empty()) {
    // A copy is taken, because _callMeteoDelayMath may insert entries into the chosen list and the
    // read lists must stay as they are for the next run of the script.
    step->m_chosen = step->m_lists[size_t(RandomInt(0, int(step->m_lists.size())))];
    _callMeteoDelayMath(step);
  }
  _endUnlessAttacking(step);
}

// Entries of kind 0 are meteors placed relative to the enemy, kind 1 are pauses, and kind 2 is the
// meteor added here, whose height is an absolute one.
void CFSEnemy::_callMeteoDelayMath(_CSECallMeteo* step) {
  const float h = warnMeteoHalfHeight(*step->m_record);
  if (h < 0.f || step->m_chosen.empty()) return;
  std::vector<_CSECallMeteo::_SCall>& list = step->m_chosen;
  // Without a dragon there is nobody to cover: the list is called as it is.
  if (CFSObject* hero = _hero()) {
    const Vec2 e = getCenterPosition();
    const Vec2 q = hero->getCollideHurtMaxCentrePosition();
    bool covered = false;
    int pauses = 0;
    float pauseSum = 0.f;
    for (const auto& c : list) {
      // A meteor covers the dragon if the dragon's height lies within h of its own. With the enemy
      // at 300, the point at 50 and h = 40 the band runs from 310 to 390, so a dragon at 350 is
      // covered.
      if (c.m_kind == 0 && e.y + c.m_point.y - h <= q.y && q.y <= e.y + c.m_point.y + h) covered = true;
      if (c.m_kind == 1) {
        ++pauses;
        pauseSum += c.m_seconds;
      }
    }
    if (!covered) {
      int i = RandomInt(0, int(list.size()));
      // The added meteor gets a pause of average length right before it, so pauses of 1 and 3
      // seconds give one of 2. The i++ moves the place for the meteor behind that pause. A list
      // without pauses gets none.
      if (pauses > 0) list.insert(list.begin() + i++, {1, Vec2(), pauseSum / float(pauses)});
      // x is an offset from the enemy, while y is the dragon's height at this moment; it isn't
      // corrected if the dragon moves during the pauses.
      list.insert(list.begin() + i, {2, Vec2(RandomFloat(-200.f, 100.f), q.y), 0.f});
    }
  }
  _callMeteoTo(step, 0);
}

// Calls meteors until it meets a pause, then hands the index already moved past that pause to a
// delayed call of itself. A plan change makes that call do nothing, so the rest of the list is
// dropped.
void CFSEnemy::_callMeteoTo(_CSECallMeteo* step, size_t index) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field) return;
  const Vec2 e = getCenterPosition();
  while (index < step->m_chosen.size()) {
    const _CSECallMeteo::_SCall c = step->m_chosen[index++];
    if (c.m_kind == 1) {
      // A pause at the end of the list, or one of no length, is skipped, as there is nothing to
      // hold back.
      if (index < step->m_chosen.size() && c.m_seconds > 0.f) {
        _runStep(engine::Sequence::create({engine::DelayTime::create(c.m_seconds),
                                           _stepCall([this, step, index] { _callMeteoTo(step, index); })}));
        return;
      }
      continue;
    }
    auto* meteo = dynamic_cast<CWarnMeteo*>(field->makeObject(this, step->m_record->m_expsMeteo, false));
    if (!meteo) continue;
    meteo->setMoveSpeed(step->m_record->m_screenMvoeSpeed);
    meteo->initMarkPositionX(e.x + c.m_point.x);
    // Adding the enemy's height to a kind 2 entry would move it off the dragon's line, so only its
    // x is taken relative to the enemy.
    const Vec2 at = c.m_kind == 2 ? Vec2(e.x + c.m_point.x, c.m_point.y) : e + c.m_point;
    field->setTo(meteo, at, "", 0.f);
  }
}

// Walks the record's items like the meteor list. "call" needs exactly three arguments: a nested
// placement expression, the text of the object to make, and a text handed on to callTo. Other
// items are passed over.
void CFSEnemy::_callEnemyTo(_CSECallEnemy* step, size_t index) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field) return;
  while (index < step->m_items.size()) {
    const ExpItem& item = step->m_items[index++];
    if (item.first == "call" && item.second.size() == 3) {
      float scale = 1.f, delay = 0.f;
      Vec2 at;
      ExpItemMap placement;
      // The first argument is an expression of its own, "callTo" with scale, delay, x and y.
      // Without it the object gets scale 1, no delay and the point (0, 0).
      _expressions(item.second[0].c_str(), placement);
      auto it = placement.find("callTo");
      if (it != placement.end()) {
        scale = it->second.empty() ? 1.f : argFloat(it->second, 0);
        delay = argFloat(it->second, 1);
        at = Vec2(argFloat(it->second, 2), argFloat(it->second, 3));
      }
      if (CFSObject* object = field->makeObject(this, item.second[1], false)) {
        object->m_skillCallId = int(step->m_record->TID);
        field->callTo(object, scale, delay, at, item.second[2], 0.f);
      }
    } else if (item.first == "delayTime" && index < step->m_items.size() && argFloat(item.second, 0) > 0.f) {
      _runStep(engine::Sequence::create({engine::DelayTime::create(argFloat(item.second, 0)),
                                         _stepCall([this, step, index] { _callEnemyTo(step, index); })}));
      return;
    }
  }
}

// Draws one of the lists and starts walking it. _endUnlessAttacking is reached even without a
// record or lists, so the script can't hang on an empty step.
void CFSEnemy::_callBulletStart(_CSECallBullet* step) {
  _removePath();
  if (step->m_record && !step->m_lists.empty()) {
    step->m_chosen = step->m_lists[size_t(RandomInt(0, int(step->m_lists.size())))];
    _callBulletTo(step, 0);
  }
  _endUnlessAttacking(step);
}

void CFSEnemy::_callBulletTo(_CSECallBullet* step, size_t index) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field) return;
  while (index < step->m_chosen.size()) {
    const std::string& text = step->m_chosen[index++];
    // An item that names a bullet is made into one; the rest are parsed and count only as a
    // "delayTime" with a positive time and something after it.
    if (text.find("bullet_") != std::string::npos) {
      auto* bullet = dynamic_cast<CFSBaseBullet*>(field->makeObject(this, text, false));
      if (!bullet) continue;
      // With m_Follow set the portal opens at the enemy's centre, otherwise at (0, 0).
      const Vec2 at = step->m_record->m_Follow ? getCenterPosition() : Vec2();
      field->callTo2(bullet, step->m_portalScale, step->m_portalDelay, at, "", 0.f);
      continue;
    }
    ExpItem item;
    if (_expressions(text.c_str(), item) && item.first == "delayTime" && argFloat(item.second, 0) > 0.f &&
        index < step->m_chosen.size()) {
      _runStep(engine::Sequence::create({engine::DelayTime::create(argFloat(item.second, 0)),
                                         _stepCall([this, step, index] { _callBulletTo(step, index); })}));
      return;
    }
  }
}
