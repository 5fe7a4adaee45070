/*
 * Plays one movement at a time and turns its keys into a pose per bone. play and playWithIndex end
 * in start, which only resets the state; update then advances the frame, collects the events
 * passed, computes the poses and finally runs the callbacks. Callbacks may start or stop
 * movements, so m_generation changes with each start or stop, and update gives up its remaining
 * work when it sees a new value.
 */
#include "engine/skeleton/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/Armature.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60.f;

armature::BoneTransform lerp(const armature::BoneTransform& a, const armature::BoneTransform& b, float t) {
  // Skews are blended as plain numbers, without taking the shorter way round: from 0 to a full
  // turn the bone spins once.
  return {a.x + (b.x - a.x) * t,           a.y + (b.y - a.y) * t,
          a.scaleX + (b.scaleX - a.scaleX) * t, a.scaleY + (b.scaleY - a.scaleY) * t,
          a.skewX + (b.skewX - a.skewX) * t,   a.skewY + (b.skewY - a.skewY) * t};
}

// Gives getCurrentMovementID something lasting to refer to when no movement is set.
const std::string kNoMovement;

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* owner, const armature::ArmatureData& armatureData,
                                     const armature::AnimationData* animation)
    : m_owner(owner), m_armature(&armatureData), m_animation(animation) {
  size_t n = armatureData.bones.size();
  m_tracks.assign(n, nullptr);
  m_poses.resize(n);
  m_fadeFrom.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const armature::BoneData& b = armatureData.bones[i];
    // The rest pose: what the armature shows until a movement is played, and what the first fade
    // starts from.
    m_poses[i] = {b.transform, b.displayIndex, b.zOrder, Color4B(255, 255, 255, 255)};
  }
}

bool ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
  const armature::MovementData* m = m_animation ? m_animation->findMovement(name) : nullptr;
  // A failed call leaves the current movement running.
  if (!m) {
    engine::log("ENGINE", "armature \"%s\" has no movement \"%s\"", m_armature->name.c_str(), name.c_str());
    return false;
  }
  start(*m, durationTo, loop);
  return true;
}

bool ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
  if (index < 0 || index >= getMovementCount()) {
    engine::log("ENGINE", "armature \"%s\" has no movement %d", m_armature->name.c_str(), index);
    return false;
  }
  start(m_animation->movements[static_cast<size_t>(index)], durationTo, loop);
  return true;
}

int ArmatureAnimation::getMovementCount() const {
  return m_animation ? static_cast<int>(m_animation->movements.size()) : 0;
}

void ArmatureAnimation::start(const armature::MovementData& movement, int durationTo, int loop) {
  ++m_generation;
  m_movement = &movement;
  // Bones the movement doesn't mention get null here and fall back to their rest pose in pose().
  for (size_t i = 0; i < m_tracks.size(); ++i) m_tracks[i] = movement.findBone(m_armature->bones[i].name);
  // Takes the poses as shown now, so a start in the middle of a fade goes on without a jump.
  m_fadeFrom = m_poses;
  m_fadeFrames = static_cast<float>(durationTo < 0 ? movement.durationTo : durationTo);
  m_fadeDone = 0.f;
  // Negative takes the movement's own setting, 0 plays once, and a positive value repeats.
  m_loop = loop < 0 ? movement.loop : loop > 0;
  m_frame = 0.f;
  // Below the first frame, so that an event on key 0 counts as passed in the first update.
  m_lastFrame = -1.f;
  m_playing = true;
  m_paused = false;
  // START is reported by the next update, not from within play.
  m_startPending = true;
}

void ArmatureAnimation::stop() {
  // Poses are left alone, so the bones hold their last position.
  ++m_generation;
  m_movement = nullptr;
  m_playing = false;
  m_startPending = false;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
  return m_movement ? m_movement->name : kNoMovement;
}

void ArmatureAnimation::update(float dt) {
  if (!m_playing || m_paused || !m_movement) return;
  uint32_t generation = m_generation;
  if (m_startPending) {
    m_startPending = false;
    // A callback that played something else ends this update; the new movement begins with the
    // next one.
    if (!report(MovementEventType::START)) return;
  }
  // Movements only play forwards.
  float step = std::max(0.f, dt * kFramesPerSecond * m_speedScale * m_movement->scale);
  float duration = static_cast<float>(m_movement->duration);
  float from = m_lastFrame;
  m_frame += step;
  m_fadeDone += step;
  bool wrapped = false, completed = false;
  if (m_loop && duration > 0.f && m_frame >= duration) {
    // With duration 30, frame 31.5 becomes 1.5. The duration check above keeps fmod from dividing
    // by zero.
    m_frame = std::fmod(m_frame, duration);
    wrapped = true;
  } else if (!m_loop && m_frame >= duration) {
    m_frame = duration;
    completed = true;
  }
  m_events.clear();
  if (wrapped) {
    // First the keys up to the end, then those from the start again, with -1 letting key 0 in.
    collectFrameEvents(from, duration);
    collectFrameEvents(-1.f, m_frame);
  } else {
    collectFrameEvents(from, m_frame);
  }
  m_lastFrame = m_frame;
  pose();
  // Cleared before the callbacks, so one that calls play isn't undone. m_movement stays set, and
  // getCurrentMovementID still names the finished movement.
  if (completed) m_playing = false;

  for (const FrameEvent& e : m_events) {
    if (m_onFrame) m_onFrame(m_owner ? m_owner->getBoneAt(e.bone) : nullptr, *e.name, e.origin, getCurrentFrameIndex());
    // The remaining events and the completion report belong to a movement that is no longer
    // current, so they are dropped.
    if (m_generation != generation) return;
  }
  if (wrapped) report(MovementEventType::LOOP_COMPLETE);
  else if (completed) report(MovementEventType::COMPLETE);
}

bool ArmatureAnimation::report(MovementEventType type) {
  uint32_t generation = m_generation;
  if (m_onMovement) m_onMovement(m_owner, type, m_movement->name);
  // False when the callback started or stopped a movement.
  return m_generation == generation;
}

// Keys passed when the frame moved from `from` (exclusive) to `to` (inclusive).
void ArmatureAnimation::collectFrameEvents(float from, float to) {
  for (size_t i = 0; i < m_tracks.size(); ++i) {
    if (!m_tracks[i]) continue;
    for (const armature::FrameData& f : m_tracks[i]->frames) {
      float at = static_cast<float>(f.index);
      // Moving from 4.5 to 6 reports keys 5 and 6; the next call starts after 6, so no key is
      // reported twice.
      if (!f.event.empty() && at > from && at <= to) m_events.push_back({static_cast<int>(i), &f.event, f.index});
    }
  }
}

void ArmatureAnimation::pose() {
  // With 10 fade frames and 2.5 done the new pose weighs 0.25; with no fade frames it applies at
  // once.
  float fade = m_fadeFrames > 0.f ? std::min(1.f, m_fadeDone / m_fadeFrames) : 1.f;
  for (size_t i = 0; i < m_tracks.size(); ++i) {
    const armature::BoneData& bone = m_armature->bones[i];
    BonePose p{bone.transform, bone.displayIndex, bone.zOrder, Color4B(255, 255, 255, 255)};
    if (const armature::MovementBoneData* track = m_tracks[i]; track && !track->frames.empty()) {
      const auto& frames = track->frames;
      // Finds the first key after the current frame, which needs keys sorted by index. With keys
      // at 0, 10 and 20 and frame 12, next is 20 and key is 10.
      auto next = std::upper_bound(frames.begin(), frames.end(), m_frame,
                                   [](float t, const armature::FrameData& f) { return t < static_cast<float>(f.index); });
      // Before the first key, that key is held.
      const armature::FrameData& key = next == frames.begin() ? frames.front() : *(next - 1);
      p.transform = key.transform;
      p.displayIndex = key.displayIndex;
      p.zOrder = key.zOrder;
      p.color = key.color;
      if (next != frames.end() && next != frames.begin() && key.tween) {
        float span = static_cast<float>(next->index - key.index);
        // For frame 12 between keys 10 and 20 this is 0.2. Past the last key, or without tween,
        // the key's transform is held.
        float t = span > 0.f ? (m_frame - static_cast<float>(key.index)) / span : 0.f;
        p.transform = lerp(key.transform, next->transform, t);
      }
    }
    // Only the transform fades; display, z order and colour switch at once.
    if (fade < 1.f) p.transform = lerp(m_fadeFrom[i].transform, p.transform, fade);
    m_poses[i] = p;
  }
}

}  // namespace engine
