#include "engine/skeleton/SpineAnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/SpineSkeleton.h"

namespace engine::spine {
namespace {
constexpr int kMaxTracks = 64;
}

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
  TrackEntry* last = m_incoming && m_incomingTrack == track ? m_incoming : getCurrent(track);
  if (!last) {
    setCurrent(track, std::move(entry));
    return raw;
  }
  while (last->m_next) last = last->m_next.get();
  if (delay <= 0.f) delay += last->endTime() - getMix(last->animation(), *a);
  entry->delay = delay;
  last->m_next = std::move(entry);
  return raw;
}

void AnimationState::reportEnd(int index, TrackEntry& entry) {
  if (entry.m_endReported) return;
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
    dispose(std::move(replaced->m_next));
    float mix = getMix(replaced->animation(), entry->animation());
    if (mix > 0.f) {
      entry->mixDuration = mix;
      dispose(std::move(replaced->m_previous));
      entry->m_previous = std::move(replaced);
    } else {
      dispose(std::move(replaced));
    }
  }
  m_tracks[i] = std::move(entry);
  if (m_onStart) m_onStart(index);
}

void AnimationState::clearTrack(int track) {
  TrackEntry* cur = getCurrent(track);
  if (!cur) return;
  reportEnd(track, *cur);
  auto i = static_cast<size_t>(track);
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
    if (TrackEntry* prev = cur->m_previous.get()) {
      prev->time += std::max(0.f, dt * prev->timeScale);
      cur->mixTime += delta;
      if (cur->mixTime >= cur->mixDuration) dispose(std::move(cur->m_previous));
    }
    if (cur->m_next && cur->lastTime >= cur->m_next->delay) {
      std::unique_ptr<TrackEntry> next = std::move(cur->m_next);
      next->time = cur->time - next->delay;
      setCurrent(static_cast<int>(i), std::move(next));
    }
  }
}

void AnimationState::apply(Skeleton& skeleton) {
  for (size_t i = 0; i < m_tracks.size(); ++i) applyTrack(static_cast<int>(i), skeleton);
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
  float alpha = 1.f;
  if (TrackEntry* prev = cur->m_previous.get()) {
    float t = prev->loop ? prev->time : std::min(prev->time, prev->endTime());
    prev->animation().apply(skeleton, t, t, prev->loop, nullptr, 1.f);
    alpha = std::min(1.f, cur->mixTime / cur->mixDuration);
  }
  cur->animation().apply(skeleton, last, time, cur->loop, &m_events, alpha);

  for (size_t k = 0; k < m_events.size(); ++k) {
    if (m_onEvent) m_onEvent(index, *m_events[k]);
    if (m_tracks[i].get() != cur) return;
  }

  bool complete;
  int loops = 1;
  if (end <= 0.f) {
    complete = cur->lastTime < 0.f;
  } else if (cur->loop) {
    float passed = std::min(cur->time / end, 1e9f);
    complete = cur->lastTime < 0.f ? passed >= 1.f : std::floor(cur->lastTime / end) < std::floor(passed);
    loops = static_cast<int>(passed);
  } else {
    complete = last < end && time >= end;
  }
  if (complete && m_onComplete) m_onComplete(index, loops);
  if (m_tracks[i].get() == cur) cur->lastTime = cur->time;
}

}  // namespace engine::spine
