#pragma once
// Plays the movements of an armature: advances the frame position (60 frames
// a second times the speed scale and the movement's own scale), poses every
// bone from its keys, and reports movement and frame events.
//
// Report order within one update: START (first update after play), then the
// frame events whose keys were passed (bone order, then key order), then
// LOOP_COMPLETE (a looping movement wrapped) or COMPLETE (a movement that does
// not loop reached its last frame; it then holds that pose and stops). A
// callback that plays or stops a movement ends the reports of that update.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/skeleton/ArmatureData.h"

namespace engine {

class Armature;
class ArmatureBone;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

class ArmatureAnimation {
 public:
  using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string& movementID)>;
  // The bone, the event name, the frame of the key and the frame reached.
  using FrameCallback = std::function<void(ArmatureBone*, const std::string& event, int originFrame, int currentFrame)>;

  struct BonePose {
    armature::BoneTransform transform;
    int displayIndex = 0;
    int zOrder = 0;
    Color4B color;
  };

  // `animation` may be null: the armature then has no movements.
  ArmatureAnimation(Armature* owner, const armature::ArmatureData& armature, const armature::AnimationData* animation);

  // durationTo: frames of cross-fade from the current pose, -1 for the
  // movement's own; loop: -1 the movement's own, 0 once, above 0 looping.
  // False (and a log line) when there is no such movement.
  bool play(const std::string& name, int durationTo = -1, int loop = -1);
  bool playWithIndex(int index, int durationTo = -1, int loop = -1);
  // Stops at the current pose; the movement id becomes empty.
  void stop();
  void pause() { m_paused = true; }
  void resume() { m_paused = false; }
  bool isPlaying() const { return m_playing && !m_paused; }

  // The movement last played, empty before any and after stop().
  const std::string& getCurrentMovementID() const;
  int getCurrentFrameIndex() const { return static_cast<int>(m_frame); }
  int getMovementCount() const;
  void setSpeedScale(float scale) { m_speedScale = scale; }
  float getSpeedScale() const { return m_speedScale; }

  void setMovementEventCallFunc(MovementCallback fn) { m_onMovement = std::move(fn); }
  void setFrameEventCallFunc(FrameCallback fn) { m_onFrame = std::move(fn); }

  void update(float dt);
  // One per bone of the armature, in the armature's bone order.
  const std::vector<BonePose>& poses() const { return m_poses; }

 private:
  struct FrameEvent {
    int bone;
    const std::string* name;
    int origin;
  };
  void start(const armature::MovementData& movement, int durationTo, int loop);
  void pose();
  void collectFrameEvents(float from, float to);
  // False when a callback played or stopped a movement.
  bool report(MovementEventType type);

  Armature* m_owner;
  const armature::ArmatureData* m_armature;
  const armature::AnimationData* m_animation;
  const armature::MovementData* m_movement = nullptr;
  std::vector<const armature::MovementBoneData*> m_tracks;  // per bone of the armature
  std::vector<BonePose> m_poses;
  std::vector<BonePose> m_fadeFrom;
  std::vector<FrameEvent> m_events;
  float m_frame = 0.f;
  float m_lastFrame = -1.f;
  float m_fadeFrames = 0.f;
  float m_fadeDone = 0.f;
  float m_speedScale = 1.f;
  bool m_loop = false;
  bool m_playing = false;
  bool m_paused = false;
  bool m_startPending = false;
  uint32_t m_generation = 0;
  MovementCallback m_onMovement;
  FrameCallback m_onFrame;
};

}  // namespace engine
