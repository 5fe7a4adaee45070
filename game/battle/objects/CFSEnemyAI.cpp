// The enemy's AI plans: the HP bands that choose the plan, the change of plan,
// the path flown to and fro in legs, and the route points where it may stop
// and move on to another point.

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/SplineActions.h"
#include "engine/actions/TransformActions.h"
#include "game/battle/objects/AISwitch.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/SkillScript.h"
#include "game/data/AiTable.h"
#include "game/data/ExpressionArgs.h"

using engine::Vec2;

namespace {

// _effectStart unschedules this key from another source file that holds its own copy of the
// string. The two texts must stay equal, or the draw timer set by _setAI would go on ticking
// through a running script.
const char* const kEffectStartKey = "_effectStart";
const char* const kPointEffectKey = "_AIPointEffect";
constexpr float kLegPause = 0.1f;

Vec2 pointOf(const CTAIPoint* point) { return Vec2(float(point->m_position.x), float(point->m_position.y)); }

// Gives null for no plan, no path and a path without points alike, so a caller that gets a path
// may use index 0 and n - 1 without a further check.
const SAIPathPlan* pathOf(const CTAI* ai) {
  const SAIPathPlan* path = ai ? ai->m_path.get() : nullptr;
  return path && !path->m_points.empty() ? path : nullptr;
}

}  // namespace

// Runs on each frame without a script or a stop at a route point. That is cheap, because _setAI
// returns at once while the HP band still names the current plan.
void CFSEnemy::_aiSwitchUpdate(float) { _setAI(m_aiSwitches->planFor(getHPPer())); }

// Replaces the whole plan. The old script has to be undone while m_curLinked still points at its
// running step, so the lasers and the step's changes are dealt with before the manager is cleared.
void CFSEnemy::_setAI(unsigned id) {
  if (id == m_aiId) return;
  _deadToEffectClear();
  m_aiId = id;
  m_aiSwitches->m_default = id;
  // The discarded script's pending callbacks stand down and what its step changed is put back.
  _effectAbort();
  // Blinks, hints and shields run their callbacks on child sprites, which stopping the enemy's
  // tagged actions doesn't reach. The new generation turns those callbacks into no-ops as well.
  ++m_scriptGeneration;
  // A stop at a route point has paused the enemy's actions, and the timer dropped here is what
  // would have resumed them. Without resumeTarget the new plan's path would be added to a paused
  // enemy.
  if (inRouteEffect()) {
    unschedule(kPointEffectKey);
    if (engine::ActionManager* manager = getActionManager()) manager->resumeTarget(this);
  }
  m_tai = nullptr;
  m_aiPoints.clear();
  // Both values belong to the old path: the index counts into the points just cleared, and a
  // length of 0 makes getAIRouteLengthSum measure the new path.
  m_routeEffectIndex = 0;
  m_routeLength = 0.f;
  m_linkedManager->clear();
  // m_curLinked is used without a null check throughout, so it moves to the default script as soon
  // as the manager is cleared.
  m_curLinked = m_linkedManager->getDefault();
  stopActionByTag(kRouteMoveTag);
  unschedule(kEffectStartKey);

  m_tai = CTAIManager::instance()->m_aiMap.find(id);
  // An unknown id leaves the enemy without path, route points or scripts. m_aiId already holds
  // that id, so asking for it again returns early and doesn't repeat the lookup.
  if (!m_tai) {
    _AIPointRemove();
    return;
  }
  if (const SAIPathPlan* path = pathOf(m_tai)) {
    _AIPointBegin();
    for (const CTAIPoint* point : path->m_points) {
      if (point->m_expsEffectList.empty()) continue;
      ExpItemMap items;
      _expressions(point->m_expsEffectList.c_str(), items);
      _SAIPoint& p = m_aiPoints.emplace_back();
      p.m_id = point->TID;
      p.m_x = float(point->m_position.x);
      p.m_y = float(point->m_position.y);
      p.m_radius = point->m_effect_radius;
      // The chance to stop is the mean of the single chances: stops of 0.2 and 0.6 give 0.2 / 2 +
      // 0.6 / 2 = 0.4. The chance to move on is built the same way from the "stopMove" entries.
      const float stops = float(items.count("stop")), moves = float(items.count("stopMove"));
      for (const auto& item : items) {
        if (item.first == "stop") {
          p.m_stops.emplace_back(argFloat(item.second, 0), argFloat(item.second, 1));
          p.m_stopChance += argFloat(item.second, 0) / stops;
        } else if (item.first == "stopMove") {
          p.m_moves.emplace_back(argFloat(item.second, 0), unsigned(argInt(item.second, 1)));
          p.m_moveChance += argFloat(item.second, 0) / moves;
        }
      }
    }
  } else {
    _AIPointRemove();
  }
  m_linkedManager->init(m_tai->m_expsEffectList.c_str());
  if (!m_linkedManager->getLinkeds().empty())
    schedule([this](float dt) { _effectStart(dt); }, kEffectStartKey, m_tai->m_EffectDelay);
  if (!m_plotsRead && !m_effectExps.empty()) _readPlots();
}

// Builds one leg as a spline from the present position through the points from start to the end of
// the path in the given direction.
engine::FiniteTimeAction* CFSEnemy::_createAIPointAction(int start, bool forward) const {
  const SAIPathPlan* path = pathOf(m_tai);
  if (!path) return nullptr;
  const int n = int(path->m_points.size());
  start = std::clamp(start, 0, n - 1);
  std::vector<Vec2> points{getPosition()};
  if (forward) {
    for (int i = start; i < n; ++i) points.push_back(pointOf(path->m_points[size_t(i)]));
  } else {
    for (int i = start; i >= 0; --i) points.push_back(pointOf(path->m_points[size_t(i)]));
  }
  // The leg gets its share of the path's duration by the number of points flown. With 4 points and
  // 10 seconds, a forward leg from index 1 holds the position and 3 points, so it takes 4 / 5 * 10
  // = 8 seconds; a leg over the whole path takes the full 10.
  const float duration = float(points.size()) / float(n + 1) * path->m_duration;
  return engine::CardinalSplineTo::create(duration, points, 0.f);
}

// The end of a leg flown from start: the next leg runs back the other way,
// unless the legs are used up.
void CFSEnemy::_AIPathBack(int, bool forward) {
  const SAIPathPlan* path = pathOf(m_tai);
  if (!path) return;
  // Zero legs means flying to and fro without end. With 2 legs the first end raises the count to 1
  // and turns back, and the second raises it to 2 and the enemy leaves.
  if (path->m_legs != 0) {
    m_pathLegs += 1;
    if (m_pathLegs >= path->m_legs) {
      // Out of legs: it leaves the battle without explosion, score or drops.
      addStatus(FS_DEAD);
      removeFromParentAndCleanup(true);
      return;
    }
  }
  _runPathLeg(forward ? int(path->m_points.size()) - 1 : 0, !forward);
}

// Each leg ends by calling _AIPathBack, which starts the next one here, so the path keeps itself
// going until _AIPointRemove stops it.
void CFSEnemy::_runPathLeg(int start, bool forward) {
  using namespace engine;
  FiniteTimeAction* leg = _createAIPointAction(start, forward);
  if (!leg) return;
  auto* action = Speed::create(
      Sequence::create({static_cast<ActionInterval*>(leg), DelayTime::create(kLegPause),
                        CallFunc::create([this, start, forward] { _AIPathBack(start, forward); })}),
      1.f);
  // The enemy holds its own reference, because _AIPointRemove and _effectEnd ask the action for
  // its target later, perhaps after it has finished. The old action is released but not stopped
  // here: _AIPathBack runs at its very end, and the other callers have already called
  // _AIPointRemove.
  if (m_pathAction) m_pathAction->release();
  m_pathAction = action;
  m_pathAction->retain();
  runAction(action);
}

void CFSEnemy::_AIPointBegin() {
  _AIPointRemove();
  _runPathLeg(0, true);
}

// Takes the path up again after a script, at the point nearest to where the script left the enemy
// and in a direction drawn at random. Squared distances are enough to compare, and on a tie the
// lower index wins.
void CFSEnemy::_AIPointPath() {
  const SAIPathPlan* path = pathOf(m_tai);
  if (!path) return;
  _AIPointRemove();
  const Vec2 p = getPosition();
  float best = 999999.f;
  int k = 0;
  for (size_t i = 0; i < path->m_points.size(); ++i) {
    const float d = p.distanceSquared(pointOf(path->m_points[i]));
    if (d < best) {
      best = d;
      k = int(i);
    }
  }
  _runPathLeg(k, RandomFloat(0.f, 1.f) > 0.5f);
}

void CFSEnemy::_AIPointResumeTo(unsigned pointId) {
  const SAIPathPlan* path = pathOf(m_tai);
  if (!path) return;
  const int n = int(path->m_points.size());
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (path->m_points[size_t(i)]->TID == pointId) k = i;
  // At either end of the path there is just one way to go, so the direction is drawn for inner
  // points only. An id that isn't on the path leaves k at 0 and flies forward from the first
  // point.
  const bool forward = k == 0 ? true : k == n - 1 ? false : RandomFloat(0.f, 1.f) > 0.5f;
  _AIPointRemove();
  _runPathLeg(k, forward);
}

// Stops and forgets the current leg; calling it twice does no harm. The null it leaves behind
// tells _effectEnd that the path has to be started again.
void CFSEnemy::_AIPointRemove() {
  if (!m_pathAction) return;
  if (m_pathAction->getTarget()) stopAction(m_pathAction);
  m_pathAction->release();
  m_pathAction = nullptr;
}

// Measured on first use and then kept until the plan changes. Points (0,0), (30,40) and (30,100)
// give 50 + 60 = 110. The result is at least 1, so callers can divide by it.
float CFSEnemy::getAIRouteLengthSum() {
  const SAIPathPlan* path = pathOf(m_tai);
  if (m_routeLength <= 0.f && path) {
    m_routeLength = 0.f;
    for (size_t i = 1; i < path->m_points.size(); ++i)
      m_routeLength += pointOf(path->m_points[i - 1]).distance(pointOf(path->m_points[i]));
  }
  return std::max(1.f, m_routeLength);
}

void CFSEnemy::routeEffectUpdate(float) {
  const Vec2 p = getPosition();
  for (size_t i = 0; i < m_aiPoints.size(); ++i) {
    const _SAIPoint& point = m_aiPoints[i];
    if (p.distanceSquared(Vec2(point.m_x, point.m_y)) > point.m_radius * point.m_radius) continue;
    // The dice are rolled once per visit. The id is remembered while the enemy stays within the
    // radius and is set back to 0 once it is outside the radius of all points.
    if (m_lastAIPointId == point.m_id) return;
    m_lastAIPointId = point.m_id;
    const float r = RandomFloat(0.f, 1.f);
    if (point.m_stopChance >= r) {
      float sum = 0.f;
      // The roll picks an entry by running sum. With chances 0.2 and 0.6 a roll of 0.3 passes the
      // mean of 0.4, is above the first sum 0.2 and takes the second stop at 0.8.
      for (const auto& stop : point.m_stops) {
        sum += stop.first;
        if (r > sum) continue;
        // Just the actions are paused. The timer set below is a scheduled callback, so it still
        // fires and lifts the pause.
        if (engine::ActionManager* manager = getActionManager()) manager->pauseTarget(this);
        // Stored as index + 1, so that 0 can mean no stop in progress.
        m_routeEffectIndex = int(i) + 1;
        scheduleOnce([this](float dt) { _AIPointEffect(dt); }, stop.second, kPointEffectKey);
        break;
      }
    }
    return;
  }
  m_lastAIPointId = 0;
}

// The end of a stop: the actions are resumed first, whatever follows, so an enemy that doesn't
// move on continues its interrupted leg.
void CFSEnemy::_AIPointEffect(float) {
  if (engine::ActionManager* manager = getActionManager()) manager->resumeTarget(this);
  const int k = m_routeEffectIndex;
  m_routeEffectIndex = 0;
  // The points may have changed with the plan meanwhile.
  if (k < 1 || size_t(k) > m_aiPoints.size()) return;
  const _SAIPoint& point = m_aiPoints[size_t(k - 1)];
  const float r = RandomFloat(0.f, 1.f);
  if (!(point.m_moveChance >= r)) return;
  float sum = 0.f;
  for (const auto& move : point.m_moves) {
    sum += move.first;
    if (r > sum) continue;
    const CTAIPoint* target = m_tai ? m_tai->findPathPoint(move.second) : nullptr;
    const float length = getAIRouteLengthSum();
    // Leaving here keeps the resumed leg. A move to the point it already stands at, or to one the
    // plan doesn't have, changes nothing.
    if (move.second == point.m_id || !target || !(length > 0.f)) return;
    const Vec2 from(point.m_x, point.m_y), to = pointOf(target);
    const unsigned id = move.second;
    _AIPointRemove();
    // The flight goes at the path's average speed: 50 units on a route of 200 that takes 8 seconds
    // last 50 / 200 * 8 = 2 seconds. On arrival the path is taken up from the target point.
    engine::Action* go = engine::Sequence::create(
        {engine::MoveTo::create(from.distance(to) / length * m_tai->m_path->m_duration, to),
         engine::CallFunc::create([this, id] { _AIPointResumeTo(id); })});
    // The tag lets a new plan, a new script or a step stop this flight, and with it the callback
    // that would restart the path.
    go->setTag(kRouteMoveTag);
    runAction(go);
    return;
  }
}
