#include "engine/director/Scheduler.h"

#include <algorithm>
#include <cstring>

#include "engine/actions/Action.h"
#include "engine/base/CloseGaps.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/base/RefPtr.h"

namespace engine {

Scheduler* Scheduler::create() {
  auto* s = new Scheduler();
  s->autorelease();
  return s;
}

Scheduler::~Scheduler() {
  for (Entry* e : m_entries) {
    if (!e) continue;
    if (e->target) e->target->release();
    delete e;
  }
}

Scheduler::Entry* Scheduler::find(const Ref* target) const {
  auto it = m_index.find(target);
  return it == m_index.end() ? nullptr : it->second;
}

bool Scheduler::isEmpty(const Entry& entry) {
  if (entry.hasUpdate) return false;
  for (const auto& t : entry.timers)
    if (t->live) return false;
  return true;
}

Scheduler::Entry* Scheduler::findOrCreate(Ref* target, bool paused) {
  Entry* e = find(target);
  if (e && !isEmpty(*e)) return e;
  if (!e) {
    e = new Entry();
    e->target = target;
    target->retain();
    e->slot = m_entries.size();
    m_entries.push_back(e);
    m_entryTimed.push_back(0);
    m_index[target] = e;
  }
  // A target with nothing registered starts with the state it is given.
  setPaused(*e, paused);
  return e;
}

void Scheduler::setPaused(Entry& e, bool paused) {
  e.paused = paused;
  // A pending update takes the entry's pause when it joins the walk.
  if (e.hasUpdate && !e.updatePending) m_updates[e.updateSlot].paused = paused;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback fn) {
  if (!fn) {
    log("ENGINE", "scheduleUpdate: null target refused");
    return;
  }
  addUpdate(target, priority, paused, nullptr, std::move(fn));
}

void Scheduler::addUpdate(Ref* target, int priority, bool paused, Method call, Callback fn) {
  if (!target) {
    log("ENGINE", "scheduleUpdate: null target refused");
    return;
  }
  Entry* e = findOrCreate(target, paused);
  if (e->hasUpdate) return;
  Update u;
  u.target = target;
  u.call = call;
  u.priority = priority;
  u.owner = e;
  u.paused = e->paused;
  if (!call) u.fn = std::make_unique<Callback>(std::move(fn));
  e->hasUpdate = true;
  e->updatePending = m_updating;
  if (m_updating) {
    e->updateSlot = static_cast<uint32_t>(m_pendingUpdates.size());
    m_pendingUpdates.push_back(std::move(u));
  } else {
    insertUpdate(std::move(u));
  }
}

// After every update of its priority, which is after the earlier scheduled
// ones of its priority; the records it moves tell their entries where they are.
void Scheduler::insertUpdate(Update&& u) {
  auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), u.priority,
                              [](int priority, const Update& other) { return priority < other.priority; });
  const size_t at = static_cast<size_t>(pos - m_updates.begin());
  m_updates.insert(pos, std::move(u));
  for (size_t i = at; i < m_updates.size(); ++i)
    if (m_updates[i].live) m_updates[i].owner->updateSlot = static_cast<uint32_t>(i);
}

// Ends the entry's update: a listed one stays as a dead record until the
// records are compacted (so a walk in progress keeps its callback), a pending
// one is left out when the pending ones join.
void Scheduler::endUpdate(Entry& e) {
  if (!e.hasUpdate) return;
  e.hasUpdate = false;
  if (!e.updatePending) {
    Update& u = m_updates[e.updateSlot];
    u.live = false;
    u.owner = nullptr;
    ++m_deadUpdates;
  }
  touch(e);
}

void Scheduler::unscheduleUpdate(Ref* target) {
  Entry* e = find(target);
  if (!e || !e->hasUpdate) return;
  endUpdate(*e);
  dropIfEmpty(*e);
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
  const Entry* e = find(target);
  return e && e->hasUpdate;
}

void Scheduler::schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
  if (!target || !fn) {
    log("ENGINE", "schedule: null target or callback refused (key \"%s\")", key.c_str());
    return;
  }
  Entry* e = findOrCreate(target, paused);
  for (auto& t : e->timers) {
    if (t->live && t->key == key) {
      t->interval = std::max(0.f, interval);
      return;
    }
  }
  auto t = std::make_unique<Timer>();
  t->key = key;
  t->fn = std::move(fn);
  t->interval = std::max(0.f, interval);
  t->delay = std::max(0.f, delay);
  t->useDelay = delay > 0.f;
  t->repeat = repeat;
  e->timers.push_back(std::move(t));
  m_entryTimed[e->slot] = 1;
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
  Entry* e = find(target);
  if (!e) return;
  for (auto& t : e->timers) {
    if (t->live && t->key == key) {
      t->live = false;
      touch(*e);
      break;
    }
  }
  dropIfEmpty(*e);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  const Entry* e = find(target);
  if (!e) return false;
  for (const auto& t : e->timers)
    if (t->live && t->key == key) return true;
  return false;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  if (Entry* e = find(target)) unscheduleEntry(*e);
}

void Scheduler::unscheduleAll() {
  // By index: dropping a target may run its destructor, which may unschedule
  // more or let go of this scheduler.
  RefPtr<Scheduler> self(this);
  for (size_t i = 0; i < m_entries.size(); ++i) {
    Entry* e = m_entries[i];
    if (e && e->target) unscheduleEntry(*e);
  }
}

// Ends every timer and the update of one target; the sweep removes them.
void Scheduler::unscheduleEntry(Entry& e) {
  for (auto& t : e.timers) t->live = false;
  endUpdate(e);
  touch(e);
  dropIfEmpty(e);
}

void Scheduler::dropIfEmpty(Entry& e) {
  if (m_updating || !e.target || !isEmpty(e)) return;
  // Let go of the target at once (it may hold this scheduler); the entry
  // itself leaves the list at the next sweep.
  m_index.erase(e.target);
  Ref* target = e.target;
  e.target = nullptr;
  e.timers.clear();
  touch(e);
  target->release();
}

void Scheduler::pauseTarget(Ref* target) {
  if (Entry* e = find(target)) setPaused(*e, true);
}

void Scheduler::resumeTarget(Ref* target) {
  if (Entry* e = find(target)) setPaused(*e, false);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  const Entry* e = find(target);
  return e && e->paused;
}

size_t Scheduler::timerCount() const {
  size_t n = 0;
  for (const Entry* e : m_entries)
    if (e)
      for (const auto& t : e->timers)
      if (t->live) ++n;
  return n;
}

// The entry keeps the target alive through the call: entries let go only between walks.
inline void Scheduler::run(const Update& u, float dt) {
  if (!u.live || u.paused) return;
  if (u.call)
    (u.target->*u.call)(dt);
  else
    (*u.fn)(dt);
}

void Scheduler::update(float dt) {
  if (m_updating) {
    log("ENGINE", "Scheduler::update: called from inside its own update, ignored");
    return;
  }
  // Removals between frames only mark; they are dropped here, in one pass.
  if (m_needsSweep) sweep();
  dt *= m_timeScale;
  m_updating = true;
  // Entries are only freed, and update records only moved or added, in
  // sweep() and below, so these walks stay valid while callbacks schedule and
  // unschedule. The targets a few records ahead are fetched early: each
  // update starts by reading its target's table pointer.
  const Update* updates = m_updates.data();
  const size_t updateCount = m_updates.size();
  constexpr size_t kAhead = 6;
  const size_t fetching = updateCount > kAhead ? updateCount - kAhead : 0;
  size_t i = 0;
  for (; i < fetching; ++i) {
    prefetchFront(updates[i + kAhead].target);
    run(updates[i], dt);
  }
  for (; i < updateCount; ++i) run(updates[i], dt);
  // Timers of the targets registered before this frame. Most entries only
  // update: their flags are skipped eight at a time (the flags array may
  // grow, and move, when a timer schedules a new target).
  const size_t count = m_entries.size();
  for (size_t i = 0; i < count; ++i) {
    if (uint64_t eight; i + 8 <= count && (std::memcpy(&eight, m_entryTimed.data() + i, 8), eight == 0)) {
      i += 7;
      continue;
    }
    if (!m_entryTimed[i]) continue;
    Entry* e = m_entries[i];
    if (e->target && !e->paused && !e->timers.empty()) fireTimers(*e, dt);
  }
  m_updating = false;
  // Updates scheduled during the walk join it, in the order they were
  // scheduled, with their entry's pause; those unscheduled since are left out.
  for (size_t i = 0; i < m_pendingUpdates.size(); ++i) {
    Update& u = m_pendingUpdates[i];
    Entry& e = *u.owner;
    if (!e.hasUpdate || !e.updatePending || e.updateSlot != i) continue;
    e.updatePending = false;
    u.paused = e.paused;
    insertUpdate(std::move(u));
  }
  m_pendingUpdates.clear();
  if (m_needsSweep) sweep();
}

void Scheduler::fireTimers(Entry& e, float dt) {
  // Timers added while firing wait for the next frame.
  size_t count = e.timers.size();
  for (size_t i = 0; i < count && !e.paused; ++i) {
    Timer* t = e.timers[i].get();
    if (!t->live) continue;
    t->elapsed += dt;
    for (;;) {
      float due = t->useDelay ? t->delay : t->interval;
      if (t->elapsed + kActionTimeEpsilon < due) break;
      // An interval of 0 fires once per frame, never more.
      t->elapsed = due > 0.f ? t->elapsed - due : 0.f;
      t->useDelay = false;
      ++t->fired;
      if (t->repeat != REPEAT_FOREVER && t->fired > t->repeat) {
        t->live = false;
        touch(e);
      }
      t->fn(due > 0.f ? due : dt);
      if (!t->live || e.paused || due <= 0.f) break;
    }
  }
}

// Compacts in place, keeping the order (no scratch buffer).
void Scheduler::compactUpdates() {
  closeGaps(
      m_updates, [](const Update& u) { return u.live; },
      [](Update& u, size_t at) { u.owner->updateSlot = static_cast<uint32_t>(at); });
  m_deadUpdates = 0;
}

void Scheduler::touch(Entry& e) {
  m_needsSweep = true;
  if (e.touched) return;
  e.touched = true;
  m_touchedEntries.push_back(&e);
}

void Scheduler::sweep() {
  m_needsSweep = false;
  // Dead records are compacted once they are a quarter of the list, so that
  // an unscheduled update costs no walk over every record.
  if (m_deadUpdates > 0 && m_deadUpdates * 4 >= m_updates.size()) compactUpdates();
  std::vector<Ref*> letGo;
  for (Entry* e : m_touchedEntries) {
    e->touched = false;
    e->timers.erase(std::remove_if(e->timers.begin(), e->timers.end(), [](const auto& t) { return !t->live; }),
                    e->timers.end());
    if (e->target && !isEmpty(*e)) {
      m_entryTimed[e->slot] = e->timers.empty() ? 0 : 1;
      continue;
    }
    if (e->target) {
      m_index.erase(e->target);
      letGo.push_back(e->target);
    }
    m_entries[e->slot] = nullptr;
    m_entryTimed[e->slot] = 0;
    ++m_entryHoles;
    delete e;
  }
  m_touchedEntries.clear();
  // Likewise the holes, once they are a quarter of the entries.
  if (m_entryHoles > 0 && m_entryHoles * 4 >= m_entries.size()) closeEntryHoles();
  // Released last: a target's destructor may schedule or unschedule.
  for (Ref* target : letGo) target->release();
}

// Closes the holes in place, keeping the order.
void Scheduler::closeEntryHoles() {
  size_t kept = 0;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    Entry* e = m_entries[i];
    if (!e) continue;
    e->slot = kept;
    m_entryTimed[kept] = m_entryTimed[i];
    m_entries[kept++] = e;
  }
  m_entries.resize(kept);
  m_entryTimed.resize(kept);
  m_entryHoles = 0;
}

}  // namespace engine
