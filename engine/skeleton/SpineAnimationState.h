#pragma once
// Plays animations on a skeleton in tracks. Each track has a current entry and
// a queue; a higher track is applied over a lower one. Replacing an entry can
// cross-fade from the old animation over a mix duration.
//
// Mixing: an entry that replaces another mixes in over the mix duration
// (mix = mixTime / mixDuration, 1 at once without a mix). On track 0 every
// frame is posed from the setup pose: a property takes
//   setup + (1 - mix) x (outgoing - setup) + mix x (incoming - setup),
// where an entry that does not key the property counts as its setup value, so
// what only the outgoing entry keys is back at the setup pose when the mix
// ends, and nothing depends on the frame before. The outgoing entry keeps
// playing meanwhile. Replacing an entry that is itself still mixing keeps the
// whole chain (each older entry weighted by the mixes after it). A higher
// track blends the same way over what the tracks below left, and before a
// timeline's first key leaves the property alone; on track 0 the setup value
// applies there (also each time a looping track wraps before that key).
//
// Listener order, which callers may rely on:
// - setAnimation on a track that has a current entry first reports END for
//   that entry while getCurrent(track) still returns it, then makes the new
//   entry current and reports START for it. Queued entries are dropped
//   without any report.
// - addAnimation on an empty track starts the entry at once (END of nothing,
//   START of it) whatever the delay. Otherwise the entry waits in the queue
//   until the entry before it has played `delay` seconds of its own time;
//   a delay <= 0 counts from the end of that entry (its duration minus the
//   mix, plus the delay).
// - apply() reports, for each track, the EVENTs whose keys lie in
//   (last applied time, time], in key order, and then COMPLETE when the entry
//   reached its end (non-looping) or crossed the end of a loop (looping, with
//   the number of loops played).
// - A queued entry takes over in the update() after the apply() in which the
//   entry before it reached its delay: END of the old, then START of the new,
//   as for setAnimation. So COMPLETE of an entry always comes before its END
//   when the next entry follows it without overlap.
// - A non-looping entry that has ended keeps holding its last pose and stays
//   current until it is replaced or its track is cleared (END then).
// Listeners may call setAnimation, addAnimation and clearTrack; an entry that
// a listener replaces gets no further reports. addAnimation from an END
// listener queues after the entry that is taking over the track.
// An entry that is replaced or cleared stays valid until the next update().

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/SpineSkeletonData.h"

namespace engine::spine {

class Skeleton;

class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int track, bool looping)
      : loop(looping), m_animation(&animation), m_track(track) {}

  const Animation& animation() const { return *m_animation; }
  const std::string& animationName() const { return m_animation->name(); }
  int trackIndex() const { return m_track; }
  float endTime() const { return m_animation->duration(); }

  bool loop;
  float delay = 0.f;
  float time = 0.f;
  float lastTime = -1.f;  // time of the last apply; below 0 before the first
  float timeScale = 1.f;
  float mixTime = 0.f;
  float mixDuration = 0.f;

 private:
  friend class AnimationState;
  const Animation* m_animation;
  int m_track;
  bool m_endReported = false;
  bool m_mixApplied = false;               // applied with its mix complete: what it mixes out is done
  std::unique_ptr<TrackEntry> m_next;      // queued after this one
  std::unique_ptr<TrackEntry> m_previous;  // being mixed out
};

class AnimationState {
 public:
  using TrackListener = std::function<void(int track)>;
  using CompleteListener = std::function<void(int track, int loopCount)>;
  using EventListener = std::function<void(int track, const Event& event)>;

  explicit AnimationState(const SkeletonData& data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  void setStartListener(TrackListener fn) { m_onStart = std::move(fn); }
  void setEndListener(TrackListener fn) { m_onEnd = std::move(fn); }
  void setCompleteListener(CompleteListener fn) { m_onComplete = std::move(fn); }
  void setEventListener(EventListener fn) { m_onEvent = std::move(fn); }

  // Cross-fade time when `to` replaces `from` (default 0: no cross-fade).
  void setMix(const std::string& from, const std::string& to, float duration);
  float getMix(const Animation& from, const Animation& to) const;

  // Null (and one log line) when the animation does not exist or the track is negative.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
  TrackEntry* getCurrent(int track) const;
  void clearTrack(int track);
  void clearTracks();

  // Advances every track by dt x timeScale and starts queued entries that are due.
  void update(float dt);
  // Poses the skeleton from the tracks and reports events and completions.
  void apply(Skeleton& skeleton);

  float timeScale = 1.f;

 private:
  const Animation* find(const std::string& name) const;
  TrackEntry* track(int index, bool grow);
  void setCurrent(int index, std::unique_ptr<TrackEntry> entry);
  void reportEnd(int index, TrackEntry& entry);
  void dispose(std::unique_ptr<TrackEntry> entry);
  void applyTrack(int index, Skeleton& skeleton);
  // Applies entry k of a track's mixing chain (oldest first, n entries, each
  // with its weight); `time` and `last` are the current entry's.
  void applyMixing(TrackEntry* const* chain, const float* weight, int n, int k, float time, float last,
                   MixBlend base, Skeleton& skeleton);

  const SkeletonData* m_data;
  std::vector<std::unique_ptr<TrackEntry>> m_tracks;
  // Entries replaced while their track was being worked on; freed at the next update.
  std::vector<std::unique_ptr<TrackEntry>> m_disposed;
  struct Mix {
    const Animation* from;
    const Animation* to;
    float duration;
  };
  std::vector<Mix> m_mixes;
  EventSink m_events;
  // The entry taking over a track while the END of the old one is reported.
  TrackEntry* m_incoming = nullptr;
  int m_incomingTrack = -1;
  TrackListener m_onStart, m_onEnd;
  CompleteListener m_onComplete;
  EventListener m_onEvent;
};

}  // namespace engine::spine
