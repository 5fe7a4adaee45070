/*
 * Decides which animations play on each track, at what time and weight, and tells the listeners.
 * update() advances the clocks, drops finished mixes and promotes queued entries; apply() then
 * poses the skeleton, reports events and records lastTime, which the next update() checks against
 * the queue. An entry owns the one queued after it and the one it fades out. Listeners can change
 * a track in mid-call, so removed entries are kept until the next update() and pointers are
 * compared again after a callback.
 */
#include "engine/skeleton/SpineAnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/SpineSkeleton.h"

namespace engine::spine {
namespace {
constexpr int kMaxTracks = 64;
// Entries mixing on one track at most; an older one is dropped (only a track
// whose time stands still while it is replaced again and again gets there).
constexpr int kMaxMixDepth = 8;

float mixOf(const TrackEntry& e) { return e.mixDuration > 0.f ? std::min(1.f, e.mixTime / e.mixDuration) : 1.f; }
}  // namespace

// Only the address is kept, so the data must outlive this state.
AnimationState::AnimationState(const SkeletonData& data) : m_data(&data) {}
AnimationState::~AnimationState() = default;

const Animation* AnimationState::find(const std::string& name) const {
  const Animation* a = m_data->findAnimation(name);
  if (!a) engine::log("ENGINE", "skeleton has no animation \"%s\"", name.c_str());
  return a;
}

void AnimationState::setMix(const std::string& from, const std::string& to, float duration) {
  const Animation* a = find(from);
  const Animation* b = find(to);
  if (!a || !b) return;
  for (Mix& m : m_mixes)
    if (m.from == a && m.to == b) {
      m.duration = duration;
      return;
    }
  m_mixes.push_back({a, b, duration});
}

float AnimationState::getMix(const Animation& from, const Animation& to) const {
  for (const Mix& m : m_mixes)
    if (m.from == &from && m.to == &to) return m.duration;
  return 0.f;
}

TrackEntry* AnimationState::getCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
  return m_tracks[static_cast<size_t>(track)].get();
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
  const Animation* a = find(name);
  // An index outside 0 to 63 is refused like an unknown name, and the track stays as it was.
  if (!a || track < 0 || track >= kMaxTracks) return nullptr;
  auto entry = std::make_unique<TrackEntry>(*a, track, loop);
  TrackEntry* raw = entry.get();
  setCurrent(track, std::move(entry));
  return raw;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
  const Animation* a = find(name);
  if (!a || track < 0 || track >= kMaxTracks) return nullptr;
  auto entry = std::make_unique<TrackEntry>(*a, track, loop);
  TrackEntry* raw = entry.get();
  // While END is being reported, the old entry is still current but about to lose its queue, so
  // the new one is hung on the incoming entry.
  TrackEntry* last = m_incoming && m_incomingTrack == track ? m_incoming : getCurrent(track);
  if (!last) {
    setCurrent(track, std::move(entry));
    return raw;
  }
  while (last->m_next) last = last->m_next.get();
  // After a 2 second entry with a 0.5 second mix, delay 0 becomes 1.5, so at normal speed the fade
  // ends as the old animation does.
  if (delay <= 0.f) delay += last->endTime() - getMix(last->animation(), *a);
  entry->delay = delay;
  last->m_next = std::move(entry);
  return raw;
}

void AnimationState::reportEnd(int index, TrackEntry& entry) {
  if (entry.m_endReported) return;
  // Set before the call, so a listener that replaces or clears the same entry does not cause a
  // second END.
  entry.m_endReported = true;
  if (m_onEnd) m_onEnd(index);
}

void AnimationState::dispose(std::unique_ptr<TrackEntry> entry) {
  if (entry) m_disposed.push_back(std::move(entry));
}

void AnimationState::setCurrent(int index, std::unique_ptr<TrackEntry> entry) {
  auto i = static_cast<size_t>(index);
  if (m_tracks.size() <= i) m_tracks.resize(i + 1);
  TrackEntry* old = m_tracks[i].get();
  if (old) {
    // Saved and restored because the END listener can set an animation itself and come back
    // through here.
    TrackEntry* outer = m_incoming;
    int outerTrack = m_incomingTrack;
    m_incoming = entry.get();
    m_incomingTrack = index;
    reportEnd(index, *old);
    m_incoming = outer;
    m_incomingTrack = outerTrack;
    if (m_tracks[i].get() != old) {  // the END listener already put something else here
      dispose(std::move(entry));
      return;
    }
    std::unique_ptr<TrackEntry> replaced = std::move(m_tracks[i]);
    // update() has already moved the entry it promotes out of m_next, with the rest of the queue
    // behind it, so only a direct replacement loses the queue.
    dispose(std::move(replaced->m_next));
    // The replaced entry mixes out (at once without a mix), so that what only it keys returns to the setup pose.
    entry->mixDuration = getMix(replaced->animation(), entry->animation());
    TrackEntry* oldest = replaced.get();
    // The new entry counts as 1 and the replaced one as 2, so the chain fits the arrays in
    // applyTrack().
    for (int depth = 2; oldest->m_previous; ++depth) {
      if (depth == kMaxMixDepth) {
        dispose(std::move(oldest->m_previous));
        break;
      }
      oldest = oldest->m_previous.get();
    }
    entry->m_previous = std::move(replaced);
  }
  m_tracks[i] = std::move(entry);
  if (m_onStart) m_onStart(index);
}

void AnimationState::clearTrack(int track) {
  TrackEntry* cur = getCurrent(track);
  if (!cur) return;
  reportEnd(track, *cur);
  auto i = static_cast<size_t>(track);
  // An entry that the END listener put here must stay. Disposing of cur takes its queue and mixing
  // chain along.
  if (m_tracks[i].get() == cur) dispose(std::move(m_tracks[i]));
}

void AnimationState::clearTracks() {
  for (size_t i = 0; i < m_tracks.size(); ++i) clearTrack(static_cast<int>(i));
}

void AnimationState::update(float dt) {
  m_disposed.clear();
  dt *= timeScale;
  for (size_t i = 0; i < m_tracks.size(); ++i) {
    TrackEntry* cur = m_tracks[i].get();
    if (!cur) continue;
    float delta = std::max(0.f, dt * cur->timeScale);  // tracks only play forwards
    cur->time += delta;
    // Entries being mixed out keep playing until one after them has been applied with its mix complete.
    for (TrackEntry* e = cur; e->m_previous; e = e->m_previous.get()) {
      // On track 0, the apply with the mix complete poses the outgoing entry at weight 0, which
      // returns what it alone keys to setup. Dropped sooner, it would leave its last pose behind.
      if (e->m_mixApplied) {
        dispose(std::move(e->m_previous));
        break;
      }
      e->m_previous->time += std::max(0.f, dt * e->m_previous->timeScale);
      e->mixTime += std::max(0.f, dt * e->timeScale);
    }
    // Testing lastTime, not time, makes sure the old entry has been applied up to the delay and
    // its events reported.
    if (cur->m_next && cur->lastTime >= cur->m_next->delay) {
      std::unique_ptr<TrackEntry> next = std::move(cur->m_next);
      // Carries the overshoot over: with delay 1.5 and time 1.6, the next entry starts at 0.1.
      next->time = cur->time - next->delay;
      setCurrent(static_cast<int>(i), std::move(next));
    }
  }
}

void AnimationState::apply(Skeleton& skeleton) {
  for (size_t i = 0; i < m_tracks.size(); ++i) applyTrack(static_cast<int>(i), skeleton);
}

void AnimationState::applyMixing(TrackEntry* const* chain, const float* weight, int n, int k, float time,
                                 float last, MixBlend base, Skeleton& skeleton) {
  const TrackEntry& e = *chain[k];
  bool current = k == n - 1;
  float t = current ? time : (e.loop ? e.time : std::min(e.time, e.endTime()));
  float local = e.animation().localTime(t, e.loop);
  float lastLocal = current ? e.animation().localTime(last, e.loop) : local;
  for (const auto& timeline : e.animation().timelines()) {
    int property = timeline->property();
    if (property < 0 && !current) continue;  // only the current entry fires events
    // Blended in sequence, each entry's share is its weight over what the later keyers of the property leave.
    float later = 0.f;
    for (int j = k + 1; j < n; ++j)
      if (chain[j]->animation().keys(property)) later += weight[j];
    // With the mix at 0.25 and both entries keying a property, the outgoing one gets 0.75 / (1 -
    // 0.25) = 1 and the incoming one 0.25. If only the outgoing one keys it, its alpha is 0.75.
    float alpha = later < 1.f ? std::min(1.f, weight[k] / (1.f - later)) : 1.f;
    bool earlier = false;
    for (int j = 0; j < k && !earlier; ++j) earlier = chain[j]->animation().keys(property);
    // Setup would throw away what the earlier entry just wrote, so later keyers blend from the
    // current value.
    MixBlend blend = earlier && base == MixBlend::Setup ? MixBlend::First : base;
    timeline->apply(skeleton, lastLocal, local, current ? &m_events : nullptr, alpha, blend);
  }
}

void AnimationState::applyTrack(int index, Skeleton& skeleton) {
  auto i = static_cast<size_t>(index);
  TrackEntry* cur = m_tracks[i].get();
  if (!cur) return;
  float end = cur->endTime();
  float time = cur->time, last = cur->lastTime;
  if (!cur->loop) {
    time = std::min(time, end);
    last = std::min(last, end);
  }
  m_events.clear();

  // The mixing chain, oldest first, and each entry's weight: its own mix times
  // (1 - mix) of every entry after it.
  TrackEntry* chain[kMaxMixDepth];
  float weight[kMaxMixDepth];
  int n = 0;
  for (TrackEntry* e = cur; e && n < kMaxMixDepth; e = e->m_previous.get()) chain[n++] = e;
  std::reverse(chain, chain + n);
  // Mixes of 0.5 and 0.2 over an oldest entry give weights 0.4, 0.4 and 0.2, which add up to 1.
  for (int k = n - 1; k >= 0; --k) {
    float mix = k == 0 ? 1.f : mixOf(*chain[k]);
    chain[k]->m_mixApplied = k > 0 && mix >= 1.f;
    weight[k] = mix;
    for (int j = k + 1; j < n; ++j) weight[k] *= 1.f - mixOf(*chain[j]);
  }

  const MixBlend base = index == 0 ? MixBlend::Setup : MixBlend::Replace;
  if (n == 1) {
    cur->animation().apply(skeleton, last, time, cur->loop, &m_events, 1.f, base);
  } else {
    for (int k = 0; k < n; ++k) applyMixing(chain, weight, n, k, time, last, base, skeleton);
  }

  for (size_t k = 0; k < m_events.size(); ++k) {
    if (m_onEvent) m_onEvent(index, *m_events[k]);
    // Once a listener has replaced or cleared this entry, its remaining events and COMPLETE are
    // withheld.
    if (m_tracks[i].get() != cur) return;
  }

  bool complete;
  int loops = 1;
  if (end <= 0.f) {
    // A zero-length entry completes on its first apply only, even when looping.
    complete = cur->lastTime < 0.f;
  } else if (cur->loop) {
    // The cap keeps the cast to int in range. With end 2, going from 3.9 to 4.1 passes from loop 1
    // to 2 and reports 2.
    float passed = std::min(cur->time / end, 1e9f);
    complete = cur->lastTime < 0.f ? passed >= 1.f : std::floor(cur->lastTime / end) < std::floor(passed);
    loops = static_cast<int>(passed);
  } else {
    // Both times are clamped to end, so this holds only on the apply that first reaches it.
    complete = last < end && time >= end;
  }
  if (complete && m_onComplete) m_onComplete(index, loops);
  // Stores the unclamped time, so a queued delay longer than the animation can still run out.
  if (m_tracks[i].get() == cur) cur->lastTime = cur->time;
}

}  // namespace engine::spine
