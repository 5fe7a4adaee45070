// The AI plans of a battle object: a spin, a fade between points and a path.

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/SplineActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/battle/objects/CFSObject.h"
#include "game/data/AiTable.h"
#include "game/data/Expressions.h"
#include "game/data/XmlValues.h"

using engine::Vec2;

namespace {

// Length in seconds of each fade; the timers below add it to the plan's visible and hidden times.
constexpr float kFadeTime = 0.3f;
constexpr int kFadeDepth = 10;
const char* const kFadeKey = "_aiFadeCall";
const char* const kNihilityKey = "_addNihility";

Vec2 pointOf(const CTAIPoint* point) { return Vec2(float(point->m_position.x), float(point->m_position.y)); }

}  // namespace

// The three plans are independent, so one record can spin, fade and follow a path at once. The old
// record and leg count are dropped first: after a failed lookup m_ai is null and a fade call still
// pending returns at once.
void CFSObject::AI(const std::string& exps) {
  using namespace engine;
  m_aiPathLegs = 0;
  m_ai = nullptr;
  ExpItemMap items;
  _expressions(exps.c_str(), items);
  auto it = items.find("ai");
  if (it == items.end() || it->second.empty()) return;
  const unsigned id = static_cast<unsigned>(xmlToInt(it->second[0].c_str()));
  m_ai = CTAIManager::instance()->m_aiMap.find(id);
  if (!m_ai) {
    engine::log("APP", "no AI record %u: the object runs no AI plan", id);
    return;
  }

  if (const SAIRotatePlan* rotate = m_ai->m_rotate.get())
    runAction(RepeatForever::create(RotateBy::create(rotate->m_duration, rotate->m_angle)));

  const SAIFadePlan* fade = m_ai->m_fade.get();
  if (fade && !fade->m_points.empty()) {
    m_aiFadeCount = 0;
    setOpacityZenq(nullptr, kFadeDepth);
    if (fade->m_startVisible) {
      setPositionOut(pointOf(fade->m_points.front()));
      setFadeIn(kFadeTime, nullptr, kFadeDepth);
      scheduleOnce([this](float dt) { _aiFadeCall(dt); }, fade->m_visibleTime + kFadeTime, kFadeKey);
    } else {
      // The nihility bit doubles as the hidden state of the plan: _aiFadeCall makes the object
      // appear when it is set and vanish when it is not.
      addStatus(FS_NIHILITY);
      scheduleOnce([this](float dt) { _aiFadeCall(dt); }, fade->m_hiddenTime, kFadeKey);
    }
  }

  const SAIPathPlan* path = m_ai->m_path.get();
  if (path && !path->m_points.empty()) {
    std::vector<Vec2> points;
    points.reserve(path->m_points.size());
    // Path points are relative to m_init, so one record serves objects with different start
    // offsets.
    for (const CTAIPoint* point : path->m_points) points.push_back(pointOf(point) + m_init);
    CardinalSplineTo* spline = CardinalSplineTo::create(path->m_duration, points, 0.f);
    const int legs = path->m_legs;
    runAction(RepeatForever::create(Sequence::create({spline, CallFunc::create([this, legs] { _aiMoveToBack(legs); }),
                                                      spline->reverse(),
                                                      CallFunc::create([this, legs] { _aiMoveToBack(legs); })})));
  }
}

void CFSObject::_aiFadeCall(float) {
  const SAIFadePlan* fade = m_ai ? m_ai->m_fade.get() : nullptr;
  if (!fade || fade->m_points.empty()) return;
  const long count = long(fade->m_points.size());
  // The counter grows only on vanishing, so in ordered mode the object fades out where it
  // appeared. With three points it appears at 0, vanishes there, then appears at 1, at 2 and at 0
  // again.
  const long index = (fade->m_random ? engine::globalRandom().nextLong() : long(m_aiFadeCount)) % count;
  setPositionOut(pointOf(fade->m_points[size_t(index)]));
  if (isNihility()) {
    delStatus(FS_NIHILITY);
    setFadeIn(kFadeTime, nullptr, kFadeDepth);
    scheduleOnce([this](float dt) { _aiFadeCall(dt); }, fade->m_visibleTime + kFadeTime, kFadeKey);
    // A maximum of 0 means no limit. With 2, the object vanishes twice and is removed when it
    // would next appear.
    if (fade->m_maxCount != 0 && m_aiFadeCount >= fade->m_maxCount) removeFromParentAndCleanup(true);
  } else {
    setFadeOut(kFadeTime, nullptr, kFadeDepth);
    // The bit is set only once the fade-out is over, so the object still counts as present while
    // it can be seen.
    scheduleOnce([this](float dt) { _addNihility(dt); }, kFadeTime, kNihilityKey);
    scheduleOnce([this](float dt) { _aiFadeCall(dt); }, fade->m_hiddenTime + kFadeTime, kFadeKey);
    ++m_aiFadeCount;
  }
}

// Runs at both ends of the path. With legs 2 the counter passes the limit at the end of the third
// run, and the object leaves there; 0 keeps it going back and forth.
void CFSObject::_aiMoveToBack(int legs) {
  if (legs == 0) return;
  if (++m_aiPathLegs > legs) removeFromParentAndCleanup(true);
}
