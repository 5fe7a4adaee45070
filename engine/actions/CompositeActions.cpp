/*
 * Combines actions into one that is driven like a single action. Sequence, Spawn and Repeat turn
 * their own progress into seconds and from that into the progress of their inner actions, while
 * RepeatForever and Speed pass on time steps. An inner action is started, then updated or stepped,
 * then stopped. Inner actions are retained on creation and released in the destructor. As an inner
 * update can run a callback that stops the whole composite, the loops check m_target before each
 * further round.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Takes the composite's reference to each action, which releaseAll() gives back. An empty result
// holds no references, so create() can return null without releasing anything.
std::vector<FiniteTimeAction*> retainedNonNull(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> out;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    out.push_back(a);
  }
  return out;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
  for (FiniteTimeAction* a : actions) a->release();
  actions.clear();
}

std::vector<FiniteTimeAction*> clonesOf(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> out;
  out.reserve(actions.size());
  for (FiniteTimeAction* a : actions) out.push_back(a->clone());
  return out;
}

}  // namespace

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
  auto* a = newAutoreleased<DelayTime>();
  a->initWithDuration(duration);
  return a;
}
DelayTime* DelayTime::clone() const { return create(m_duration); }
DelayTime* DelayTime::reverse() const { return create(m_duration); }

// --- Sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> kept = retainedNonNull(actions);
  if (kept.empty()) {
    log("ENGINE", "Sequence: no actions");
    return nullptr;
  }
  auto* s = newAutoreleased<Sequence>();
  // A running total: lengths 1, 0 and 2 give ends of 1, 1 and 3, so the zero-length action falls
  // due together with the end of the first.
  float end = 0.f;
  for (FiniteTimeAction* a : kept) {
    end += a->getDuration();
    s->m_ends.push_back(end);
  }
  s->m_actions = std::move(kept);
  s->initWithDuration(end);
  return s;
}

Sequence::~Sequence() { releaseAll(m_actions); }

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_next = 0;
  m_currentStarted = false;
}

void Sequence::stop() {
  // Only the current action can be open: earlier ones were stopped in update(), later ones have
  // not been started.
  if (m_currentStarted && m_next < m_actions.size()) m_actions[m_next]->stop();
  m_currentStarted = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  float now = t * m_duration;
  // Finish every action whose end the time has reached, in order; instant
  // actions (start == end) fire here.
  while (m_next < m_actions.size() && (t >= 1.f || now + kActionTimeEpsilon >= m_ends[m_next])) {
    FiniteTimeAction* a = m_actions[m_next];
    if (!m_target) return;  // a callback stopped this sequence
    // An action that the step jumped over entirely still gets its start, its final update and its
    // stop, so its end state is applied.
    if (!m_currentStarted) a->startWithTarget(m_target);
    a->update(1.f);
    a->stop();
    m_currentStarted = false;
    ++m_next;
  }
  if (m_next >= m_actions.size() || !m_target) return;
  FiniteTimeAction* a = m_actions[m_next];
  float start = m_next == 0 ? 0.f : m_ends[m_next - 1];
  float d = a->getDuration();
  if (!m_currentStarted) {
    a->startWithTarget(m_target);
    m_currentStarted = true;
  }
  // With lengths 1 and 2 and t = 0.5, now is 1.5 and the second action gets (1.5 - 1) / 2 = 0.25.
  // The tolerance may finish the previous action slightly early, which makes now - start negative;
  // hence the lower bound.
  a->update(d > 0.f ? std::max(0.f, (now - start) / d) : 1.f);
}

Sequence* Sequence::clone() const { return create(clonesOf(m_actions)); }

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> r;
  for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) r.push_back((*it)->reverse());
  return create(r);
}

// --- Spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> kept = retainedNonNull(actions);
  if (kept.empty()) {
    log("ENGINE", "Spawn: no actions");
    return nullptr;
  }
  auto* s = newAutoreleased<Spawn>();
  float longest = 0.f;
  for (FiniteTimeAction* a : kept) longest = std::max(longest, a->getDuration());
  s->m_actions = std::move(kept);
  s->m_finished.assign(s->m_actions.size(), false);
  s->initWithDuration(longest);
  return s;
}

Spawn::~Spawn() { releaseAll(m_actions); }

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (size_t i = 0; i < m_actions.size(); ++i) {
    // Cleared so that the spawn can run again, for instance inside a Repeat.
    m_finished[i] = false;
    m_actions[i]->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < m_actions.size(); ++i)
    if (!m_finished[i]) m_actions[i]->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  float now = t * m_duration;
  for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
    if (m_finished[i]) continue;
    FiniteTimeAction* a = m_actions[i];
    float d = a->getDuration();
    // Shorter actions end on their own time: with lengths 1 and 3 and t = 0.5, now is 1.5, so the
    // first is finished and the second gets 0.5. A zero-length action is done at once and so never
    // reaches the division.
    bool done = t >= 1.f || now + kActionTimeEpsilon >= d;
    a->update(done ? 1.f : now / d);
    if (done) {
      a->stop();
      m_finished[i] = true;
    }
  }
}

Spawn* Spawn::clone() const { return create(clonesOf(m_actions)); }

Spawn* Spawn::reverse() const {
  // Played backwards, an action shorter than the spawn ends with it, so it waits first.
  std::vector<FiniteTimeAction*> r;
  for (FiniteTimeAction* a : m_actions) {
    FiniteTimeAction* back = a->reverse();
    // In a spawn of lengths 3 and 1, the second action waits 2 seconds before it plays backwards.
    float wait = m_duration - a->getDuration();
    r.push_back(wait > kActionTimeEpsilon ? Sequence::create({DelayTime::create(wait), back}) : back);
  }
  return create(r);
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) {
    log("ENGINE", "Repeat: null action");
    return nullptr;
  }
  auto* r = newAutoreleased<Repeat>();
  r->m_stepsAsInterval = false;  // its own end
  action->retain();
  r->m_inner = action;
  r->m_times = times;
  // With times 0 the length is 0, the inner action is never started and isDone() holds from the
  // start.
  r->initWithDuration(action->getDuration() * static_cast<float>(times));
  return r;
}

Repeat::~Repeat() {
  if (m_inner) m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_total = 0;
  if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
  // A run is open only while the count is short of m_times; update() stops the last run itself.
  if (m_total < m_times) m_inner->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  float d = m_inner->getDuration();
  // How many runs the time has completed.
  unsigned reached = m_times;
  // Inner length 2, three times, t = 0.75: 4.5 / 2 = 2.25, so two runs are complete and the third
  // gets 0.25 below. A zero-length inner action makes all its runs in the first update.
  if (t < 1.f && d > 0.f) {
    float runs = t * m_duration / d;
    reached = std::min(m_times, static_cast<unsigned>(std::floor(runs + kActionTimeEpsilon / d)));
  }
  while (m_total < reached && m_target) {
    m_inner->update(1.f);
    m_inner->stop();
    ++m_total;
    if (m_total < m_times) m_inner->startWithTarget(m_target);
  }
  if (m_total < m_times && m_target && d > 0.f) {
    float local = t * m_duration / d - static_cast<float>(m_total);
    m_inner->update(std::max(0.f, std::min(1.f, local)));
  }
}

// Decided by finished runs, not by elapsed time. RepeatForever has to go through this override, so
// create() clears m_stepsAsInterval.
bool Repeat::isDone() const { return m_total >= m_times; }

Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }
Repeat* Repeat::reverse() const { return create(m_inner->reverse(), m_times); }

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
  // The cast selects the other overload; without it this one would call itself.
  return create(static_cast<FiniteTimeAction*>(action));
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  if (!action) {
    log("ENGINE", "RepeatForever: null action");
    return nullptr;
  }
  auto* r = newAutoreleased<RepeatForever>();
  r->m_stepsAsInterval = false;  // its own step and end
  r->m_runsForever = true;
  action->retain();
  r->m_inner = action;
  return r;
}

RepeatForever::~RepeatForever() {
  if (m_inner) m_inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
  m_inner->stop();
  ActionInterval::stop();
}

// The common inner action, a plain interval, is stepped without going
// through the table, and most steps end inside its run: then its update is
// the last call. Only the inner's own step changes its clock, so whether the
// run ends is known before the update.
void RepeatForever::step(float dt) {
  if (!m_target) return;
  const float d = m_inner->getDuration();
  if (d > 0.f) {
    // Relies on a finite action of positive length being an ActionInterval.
    auto* inner = static_cast<ActionInterval*>(m_inner);
    if (inner->stepsAsInterval()) {
      const float t = inner->advance(dt);
      if (!inner->intervalDone()) return inner->update(t);
      return endRun(inner, t, d);
    }
  }
  stepThroughTheTable(dt, d);
}

void RepeatForever::endRun(ActionInterval* inner, float t, float d) {
  // The inner action has to reach its final state before startRunsOver() stops it.
  inner->update(t);
  startRunsOver(inner, d);
}

// A zero-length action runs once per step; a longer one with a step of its
// own starts over as a plain interval does.
void RepeatForever::stepThroughTheTable(float dt, float d) {
  m_inner->step(dt);
  if (d > 0.f) return startRunsOver(static_cast<ActionInterval*>(m_inner), d);
  // The step may have stopped this repeat, in which case the inner action must not be started
  // again.
  if (m_target && m_inner->isDone()) {
    m_inner->stop();
    m_inner->startWithTarget(m_target);
  }
}

// Runs that end inside this step start again with the time left over; a
// step longer than many runs keeps only the last run's share.
void RepeatForever::startRunsOver(ActionInterval* inner, float d) {
  while (m_target && inner->isDone()) {
    // Length 1 and elapsed 1.25 leave 0.25 for the next run. Elapsed 3.5 leaves 2.5, which fmod
    // cuts to 0.5, so the two full runs in between are skipped.
    float left = inner->getElapsed() - d;
    if (left > d) left = std::fmod(left, d);
    inner->stop();
    inner->startWithTarget(m_target);
    inner->step(left);
    if (left <= kActionTimeEpsilon) break;
  }
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(m_inner->reverse()); }

// --- Speed ---

Speed* Speed::create(ActionInterval* action, float speed) {
  // A Speed is a plain Action without a length, so the types do not let it be put in a Sequence,
  // Spawn or Repeat.
  if (!action) {
    log("ENGINE", "Speed: null action");
    return nullptr;
  }
  auto* s = newAutoreleased<Speed>();
  action->retain();
  s->m_inner = action;
  s->m_speed = speed;
  return s;
}

Speed::~Speed() {
  if (m_inner) m_inner->release();
}

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  m_inner->startWithTarget(target);
}

void Speed::stop() {
  m_inner->stop();
  Action::stop();
}

// The speed is read in each step, so setSpeed() takes effect on a running action from its next
// step. A speed of 2 turns a dt of 0.1 into 0.2; 0 passes on no time.
void Speed::step(float dt) { m_inner->step(dt * m_speed); }

bool Speed::isDone() const { return m_inner->isDone(); }

Speed* Speed::clone() const { return create(m_inner->clone(), m_speed); }
Speed* Speed::reverse() const { return create(m_inner->reverse(), m_speed); }

}  // namespace engine
