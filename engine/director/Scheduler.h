#pragma once
// Per-frame updates and interval timers for reference-counted targets.
//
// Every delta handed to update() is first multiplied by the time scale, so a
// scheduler that drives an action manager slows its actions too. A scheduler
// may itself be scheduled on another (scheduleUpdate of the scheduler), which
// gives a group of nodes its own clock.
//
// Pausing a target freezes its update and timers. The pause belongs to the
// target's registration: once it has no update and no timer left, a new one
// starts unpaused again. Targets are retained while registered (until the
// update after their last registration went) and while their callback runs,
// so a node removed inside its own callback outlives the call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Scheduler : public Ref {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned REPEAT_FOREVER = 0xFFFFFFFEu;
  // Priority of the director's action manager: before every other update.
  static constexpr int PRIORITY_SYSTEM = INT32_MIN;

  static Scheduler* create();

  void setTimeScale(float scale) { m_timeScale = scale; }
  float getTimeScale() const { return m_timeScale; }

  // Advances everything by dt * time scale: updates in priority order (lower
  // first, equal priorities in scheduling order), then the timers.
  void update(float dt);

  // Calls fn(dt) every frame. One update per target; scheduling again changes
  // nothing. Updates scheduled during update() start on the next frame.
  void scheduleUpdate(Ref* target, int priority, bool paused, Callback fn);
  // The target's own update(dt), called through a pointer to the member
  // (a virtual one through the target's table), with no callback between.
  template <typename T>
  void scheduleUpdate(T* target, int priority, bool paused) {
    addUpdate(target, priority, paused, static_cast<Method>(static_cast<void (T::*)(float)>(&T::update)), nullptr);
  }
  void unscheduleUpdate(Ref* target);
  bool isUpdateScheduled(const Ref* target) const;

  // A timer under `key`: fires every `interval` seconds (0: every frame),
  // first after `delay` (or after one interval when delay is 0); `repeat` n
  // means n + 1 calls. Scheduling an existing key changes its interval only.
  void schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                const std::string& key);
  void schedule(Callback fn, Ref* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.f, paused, key);
  }
  void scheduleOnce(Callback fn, Ref* target, float delay, const std::string& key) {
    schedule(std::move(fn), target, 0.f, 0, delay, false, key);
  }
  void unschedule(const std::string& key, Ref* target);
  bool isScheduled(const std::string& key, const Ref* target) const;
  // Timers and update of the target.
  void unscheduleAllForTarget(Ref* target);
  void unscheduleAll();

  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;

  size_t timerCount() const;

 private:
  struct Timer {
    std::string key;
    Callback fn;
    float interval = 0.f;
    float delay = 0.f;
    float elapsed = 0.f;
    unsigned repeat = 0;
    unsigned fired = 0;
    bool useDelay = false;
    bool live = true;
  };
  // A target's update(dt), taken as a member of Ref.
  using Method = void (Ref::*)(float);
  struct Entry;
  // One per scheduled update, held in place in m_updates: what a frame's walk
  // reads, so that it need not visit the entries. The pause is kept with the
  // entry's; an update unscheduled stays as a dead record until the records
  // are compacted.
  struct Update {
    Ref* target = nullptr;
    Method call = nullptr;  // or fn when null
    bool live = true;
    bool paused = false;
    int priority = 0;
    Entry* owner = nullptr;  // null once dead
    std::unique_ptr<Callback> fn;
  };
  struct Entry {
    Ref* target = nullptr;  // retained; null once let go, until the next sweep
    bool paused = false;
    bool hasUpdate = false;
    bool updatePending = false;  // scheduled during update(): in m_pendingUpdates
    uint32_t updateSlot = 0;     // in m_updates, or in m_pendingUpdates while pending
    std::vector<std::unique_ptr<Timer>> timers;
    size_t slot = 0;       // in m_entries and m_entryTimed
    bool touched = false;  // in m_touchedEntries
  };

  Scheduler() = default;
  ~Scheduler() override;

  Entry* find(const Ref* target) const;
  Entry* findOrCreate(Ref* target, bool paused);
  void addUpdate(Ref* target, int priority, bool paused, Method call, Callback fn);
  void setPaused(Entry& entry, bool paused);
  static void run(const Update& update, float dt);
  void fireTimers(Entry& entry, float dt);
  void insertUpdate(Update&& update);
  void endUpdate(Entry& entry);
  void unscheduleEntry(Entry& entry);
  void dropIfEmpty(Entry& entry);
  void touch(Entry& entry);
  void sweep();
  void compactUpdates();
  void closeEntryHoles();
  static bool isEmpty(const Entry& entry);

  float m_timeScale = 1.f;
  // Registration order; an entry gone leaves a hole (null) until the holes
  // are closed, so that a sweep visits only the entries that changed.
  std::vector<Entry*> m_entries;
  size_t m_entryHoles = 0;
  std::vector<Entry*> m_touchedEntries;  // with a timer or update ended, or let go
  // Per entry: whether it may hold timers (0: its list is empty), so that the
  // timer walk skips the many entries that only update without reading them.
  std::vector<uint8_t> m_entryTimed;
  std::unordered_map<const Ref*, Entry*> m_index;
  // By priority, then order of scheduling (a new update goes after every one
  // of its priority); dead ones until compactUpdates().
  std::vector<Update> m_updates;
  size_t m_deadUpdates = 0;
  std::vector<Update> m_pendingUpdates;  // scheduled during update()
  bool m_updating = false;
  bool m_needsSweep = false;
};

}  // namespace engine
