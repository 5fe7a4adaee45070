/*
 * Parses an enemy's skill scripts and picks the one to run. The manager's init reads a list of
 * weighted effects and builds a _CSELinked for each, which turns its items into steps through
 * makeStep. randGet then draws a script by weight, readiness and the consent of its steps, while
 * updateCooldowns advances the counters of scripts that are not running. The manager owns the
 * scripts, so pointers to them end with clear or a new init.
 */
#include "game/battle/objects/SkillScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Angles.h"
#include "engine/base/Random.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/EnemySkillTable.h"
#include "game/data/ExpressionArgs.h"

using engine::Vec2;

namespace {

CTEnemySkillManager& skills() { return *CTEnemySkillManager::instance(); }

unsigned argTid(const ExpArgs& args) { return unsigned(argInt(args, 0)); }

std::string joined(const ExpItem& item) {
  std::string text;
  return _jointexps(text, item);
}

// "back(\"pt(..)pt(..)speed(..)\")" items: the return curves of a charge.
void readBacks(_CSEImpact& step) {
  if (!step.m_record) return;
  ExpItemList items;
  _expressions(step.m_record->m_expsBack.c_str(), items);
  for (const ExpItem& item : items) {
    ExpItemList parts;
    // The first argument is itself script text, hence the second parse; items with nothing in it
    // are passed over.
    if (item.second.empty() || _expressions(item.second[0].c_str(), parts) == 0) continue;
    _CSEImpact::_SBezier bezier;
    // The first pt fills m_first and any later one m_second: "pt(1,2)pt(3,4)speed(5)" gives (1,
    // 2), (3, 4) and 5.
    bool firstPoint = true;
    for (const ExpItem& part : parts) {
      if (part.first == "pt") {
        (firstPoint ? bezier.m_first : bezier.m_second) = Vec2(argFloat(part.second, 0), argFloat(part.second, 1));
        firstPoint = false;
      } else if (part.first == "speed") {
        bezier.m_speed = argFloat(part.second, 0);
      }
    }
    step.m_backs.push_back(bezier);
  }
}

void readMeteoCalls(_CSECallMeteo& step) {
  if (!step.m_record) return;
  ExpItemList items;
  _expressions(step.m_record->m_expsCallPointList.c_str(), items);
  for (const ExpItem& item : items) {
    ExpItemList parts;
    if (item.second.empty() || _expressions(item.second[0].c_str(), parts) == 0) continue;
    std::vector<_CSECallMeteo::_SCall>& list = step.m_lists.emplace_back();
    for (const ExpItem& part : parts) {
      if (part.first == "pt") {
        list.push_back({0, Vec2(argFloat(part.second, 0), argFloat(part.second, 1)), 0.f});
      } else if (part.first == "delayTime") {
        list.push_back({1, Vec2(), argFloat(part.second, 0)});
      }
    }
  }
}

void readBulletCalls(_CSECallBullet& step) {
  if (!step.m_record) return;
  ExpItemList items;
  _expressions(step.m_record->m_expsCallBulletLinked.c_str(), items);
  for (const ExpItem& item : items) {
    if (item.first != "rand_call") continue;
    ExpItemList parts;
    if (!item.second.empty()) _expressions(item.second[0].c_str(), parts);
    // Added even when nothing was parsed, so an empty rand_call counts as a list of its own.
    std::vector<std::string>& list = step.m_lists.emplace_back();
    for (const ExpItem& part : parts) list.push_back(joined(part));
  }
  ExpItem res;
  if (_expressions(step.m_record->m_expsCallRes.c_str(), res)) {
    step.m_portalScale = argFloat(res.second, 0);
    step.m_portalDelay = argFloat(res.second, 1);
  }
}

// The sound of a hint: the name up to its first "." with ".ogg".
std::string hintSound(const std::string& name) {
  if (name.empty()) return name;
  // Without a dot the whole name is kept: "boom" and "boom.wav" both become "boom.ogg", and
  // "a.b.wav" becomes "a.ogg".
  return name.substr(0, name.find('.')) + ".ogg";
}

// Chooses the step class by the item's name. The bullet test is a substring match and comes first,
// so it wins over the exact names below. Unknown names give null, which _init drops, so step
// indices count recognised items only.
std::unique_ptr<_CSkillEffect> makeStep(const ExpItem& item) {
  const std::string& name = item.first;
  const ExpArgs& args = item.second;
  if (name.find("bullet_") != std::string::npos) {
    auto step = std::make_unique<_CSEBullet>();
    step->m_exps = joined(item);
    return step;
  }
  if (name == "delayTime") {
    auto step = std::make_unique<_CSEDelay>();
    step->m_seconds = argFloat(args, 0);
    return step;
  }
  if (name == "lockMove") {
    auto step = std::make_unique<_CSELockMove>();
    step->m_chance = argFloat(args, 0);
    step->m_extra = argFloat(args, 1);
    return step;
  }
  if (name == "lockFlash") {
    auto step = std::make_unique<_CSELockFlash>();
    step->m_chance = argFloat(args, 0);
    return step;
  }
  if (name == "action") {
    auto step = std::make_unique<_CSEAction>();
    step->m_name = args.empty() ? std::string() : args[0];
    step->m_loops = argInt(args, 1);
    return step;
  }
  if (name == "skill_impact") {
    auto step = std::make_unique<_CSEImpact>();
    step->m_exps = joined(item);
    step->m_record = skills().m_impactMap.find(argTid(args));
    step->m_x = argFloat(args, 1);
    step->m_y = argFloat(args, 2);
    readBacks(*step);
    return step;
  }
  if (name == "skill_callMeteo") {
    auto step = std::make_unique<_CSECallMeteo>();
    step->m_record = skills().m_callMeteoMap.find(argTid(args));
    readMeteoCalls(*step);
    return step;
  }
  if (name == "skill_callEnemy") {
    auto step = std::make_unique<_CSECallEnemy>();
    step->m_exps = joined(item);
    step->m_record = skills().m_callEnemyMap.find(argTid(args));
    if (step->m_record) _expressions(step->m_record->m_expsCallEnemyLinked.c_str(), step->m_items);
    return step;
  }
  if (name == "skill_callBullet") {
    auto step = std::make_unique<_CSECallBullet>();
    step->m_record = skills().m_callBulletMap.find(argTid(args));
    readBulletCalls(*step);
    return step;
  }
  if (name == "skill_trackingExplosive") {
    auto step = std::make_unique<_CSETrackingExplode>();
    step->m_exps = joined(item);
    step->m_record = skills().m_trackingExplosiveMap.find(argTid(args));
    if (step->m_record) {
      const float a = engine::degreesToRadians(step->m_record->m_BeginAtgle);
      // Angle and speed become a vector: 90 degrees at speed 200 starts as about (0, 200).
      step->m_startVelocity = Vec2(std::cos(a), std::sin(a)) * step->m_record->m_Speed;
    }
    return step;
  }
  if (name == "skill_shield") {
    auto step = std::make_unique<_CSEShield>();
    step->m_exps = joined(item);
    step->m_record = skills().m_shieldMap.find(argTid(args));
    step->m_x = argFloat(args, 1);
    step->m_y = argFloat(args, 2);
    return step;
  }
  if (name == "skill_multipleImpact") {
    auto step = std::make_unique<_CSEMultipleImpact>();
    step->m_exps = joined(item);
    step->m_record = skills().m_multipleImpactMap.find(argTid(args));
    step->m_x = argFloat(args, 1);
    step->m_y = argFloat(args, 2);
    return step;
  }
  if (name == "gun") {
    auto step = std::make_unique<_CSEGun>();
    step->m_bone = args.empty() ? std::string() : args[0];
    step->m_turnSpeed = argFloat(args, 1);
    return step;
  }
  if (name == "hint") {
    auto step = std::make_unique<_CSEHint>();
    step->m_seconds = argFloat(args, 0);
    step->m_picture = args.size() > 1 ? args[1] : std::string();
    step->m_sound = hintSound(args.size() > 2 ? args[2] : std::string());
    step->m_position = Vec2(argFloat(args, 3), argFloat(args, 4));
    return step;
  }
  return nullptr;
}

}  // namespace

int RandomInt(int a, int b) {
  if (a == b) return a;
  const long span = std::labs(long(b) - long(a));
  // The ends may come in either order and the larger is left out: (1, 4) and (4, 1) both have a
  // span of 3 and add a remainder of at most 2 to 1. Equal ends returned above, as a zero span
  // cannot divide.
  return int(std::min(a, b) + engine::globalRandom().nextLong() % span);
}

// Weighs the record's limit m, its batch flag, the enemies counted for this record and the n items
// of one call. Saying yes can set m_batchFull, so this is not a plain query: ask only when the
// script could really be drawn.
bool _CSECallEnemy::canCallEnemy(const CFSBattleField* field) {
  const int m = m_record ? m_record->m_MaxCount : 0;
  const bool batch = m_record && m_record->m_BatchEnd;
  const int alive = (field && m_record) ? field->countSkillCall(int(m_record->TID)) : 0;
  const int n = int(m_items.size());
  if (m == 0 && !batch) return true;
  if (m > 0 && batch) {
    if (alive == 0) m_batchFull = false;
    if (alive + n <= m && !m_batchFull) {
      // With m 4 and n 2, calls at 0 and 2 alive pass and the second closes the batch; even if two
      // then die, the next call waits until none is left.
      if (alive + n == m) m_batchFull = true;
      return true;
    }
    return false;
  }
  // Without batches only the limit counts: with m 5 and n 2, 3 alive pass and 4 do not.
  if (!batch) return m > 0 && alive + n <= m;
  return alive == 0;
}

bool _CSELinked::canCallEnemy(const CFSBattleField* field) const {
  for (const auto& step : m_effects)
    if (!step->canCallEnemy(field)) return false;
  return true;
}

void _CSELinked::_init(const char* script) {
  ExpItemList items;
  _expressions(script, items);
  for (const ExpItem& item : items)
    if (auto step = makeStep(item)) m_effects.push_back(std::move(step));
}

_CSkillEffect* _CSELinked::getCurSkillEffect() const {
  // An index before the first step or past the last gives null.
  return (m_index >= 0 && m_index < getStepCount()) ? m_effects[size_t(m_index)].get() : nullptr;
}

void _CSELinked::resumeAtk() {
  if (m_effects.empty()) return;
  // The next step is preferred, then the current, the previous and those two and three ahead: from
  // 2 the order is 3, 2, 1, 4, 5. With no attack step among them the index stays.
  for (int offset : {1, 0, -1, 2, 3}) {
    const int i = m_index + offset;
    if (i < 0 || i >= getStepCount() || !m_effects[size_t(i)]->isAtk()) continue;
    m_effects[size_t(i)]->reset();
    m_index = i;
    return;
  }
}

bool _CSELinked::hasShield() const {
  return std::any_of(m_effects.begin(), m_effects.end(),
                     [](const auto& step) { return step->kind() == emSkillEffect::Shield; });
}

void _CSELinkedManager::init(const char* list) {
  clear();
  ExpItemMap items;
  _expressions(list, items);
  const auto range = items.equal_range("effect");
  for (auto it = range.first; it != range.second; ++it) {
    const ExpArgs& args = it->second;
    if (args.size() != 2 && args.size() != 3) continue;
    const float weight = argFloat(args, 0);
    if (!(weight > 0.f)) continue;
    auto linked = std::make_unique<_CSELinked>();
    linked->m_weight = weight;
    if (args.size() == 3) {
      // In the three-argument form the middle one is a cooldown such as "cd(2,5)": the counter
      // starts at 2 and 5 is its top.
      ExpItemMap cd;
      _expressions(args[1].c_str(), cd);
      auto found = cd.find("cd");
      if (found != cd.end()) {
        linked->m_cdCounter = argFloat(found->second, 0);
        linked->m_cd = argFloat(found->second, 1);
      }
    }
    linked->_init(args.back().c_str());
    m_linkeds.push_back(std::move(linked));
  }
  m_candidates.reserve(m_linkeds.size());
}

void _CSELinkedManager::clear() {
  m_linkeds.clear();
  m_candidates.clear();
}

_CSELinked* _CSELinkedManager::randGet(bool withShield, bool, const CFSBattleField* field) {
  m_candidates.clear();
  for (const auto& linked : m_linkeds)
    if (withShield || !linked->hasShield()) m_candidates.push_back(linked.get());
  if (m_candidates.empty()) return &m_default;
  // One draw serves the whole walk and the weights are not normalised: with 0.3 and 0.5, a draw of
  // 0.4 picks the second script and 0.9 the default. A script that refuses passes its share to the
  // next, since the sum only grows.
  const float r = RandomFloat(0.f, 1.f);
  float sum = 0.f;
  for (_CSELinked* linked : m_candidates) {
    sum += linked->m_weight;
    // canCallEnemy has to come last because it can close a batch; scripts ruled out by the draw or
    // by isReady are not asked.
    if (r <= sum && linked->isReady() && linked->canCallEnemy(field)) return linked;
  }
  return &m_default;
}

// Counters climb to m_cd and stop there: from 2 with a cooldown of 5, that takes dt adding up to
// 3. A running script's counter stands still.
void _CSELinkedManager::updateCooldowns(float dt) {
  for (const auto& linked : m_linkeds)
    if (!linked->m_running) linked->m_cdCounter = std::min(linked->m_cd, linked->m_cdCounter + dt);
}
