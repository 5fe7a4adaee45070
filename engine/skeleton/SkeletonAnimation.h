#pragma once
// A Spine skeleton in the scene graph: loads skeleton JSON with its atlas,
// plays animations in tracks (see SpineAnimationState.h for the listener
// order), poses the skeleton in its per-frame update and draws the region
// attachments of its slots through the renderer. Its colour and opacity
// (displayed, so cascading from its parent works) tint every slot, and it
// stops with its node: pause() freezes the animation.

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/QuadBatch.h"
#include "engine/skeleton/SpineAnimationState.h"
#include "engine/skeleton/SpineSkeleton.h"

namespace engine {

class SkeletonAnimation : public Node {
 public:
  // Autoreleased; null (with a log line) when either file does not load or parse.
  // Loaded data is shared by every skeleton made from the same files and scale.
  static SkeletonAnimation* createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.f);

  spine::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  spine::TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
  spine::TrackEntry* getCurrent(int track = 0) const { return m_state->getCurrent(track); }
  void clearTrack(int track = 0) { m_state->clearTrack(track); }
  void clearTracks() { m_state->clearTracks(); }
  void setMix(const std::string& from, const std::string& to, float duration) { m_state->setMix(from, to, duration); }

  void setStartListener(spine::AnimationState::TrackListener fn) { m_state->setStartListener(std::move(fn)); }
  void setEndListener(spine::AnimationState::TrackListener fn) { m_state->setEndListener(std::move(fn)); }
  void setCompleteListener(spine::AnimationState::CompleteListener fn) { m_state->setCompleteListener(std::move(fn)); }
  void setEventListener(spine::AnimationState::EventListener fn) { m_state->setEventListener(std::move(fn)); }

  // Speed of every track (1 normal).
  void setTimeScale(float scale) { m_state->timeScale = scale; }
  float getTimeScale() const { return m_state->timeScale; }

  // Bones and slots back to the setup pose (the animations re-pose them on the next update).
  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();

  const spine::Animation* findAnimation(const std::string& name) const;
  // The bone's local pose and its setup values are writable; null when missing.
  spine::Bone* findBone(const std::string& name) const;
  spine::Slot* findSlot(const std::string& name) const;

  spine::Skeleton& getSkeleton() const { return *m_skeleton; }
  spine::AnimationState& getState() const { return *m_state; }
  const spine::SkeletonData& getSkeletonData() const { return *m_data; }

  void onEnter() override;
  void onExit() override;
  // Advances the tracks by dt, applies them and refreshes the world transforms.
  void update(float dt) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 private:
  friend class Creator;
  SkeletonAnimation() = default;
  bool initWithData(std::shared_ptr<const spine::SkeletonData> data);

  std::shared_ptr<const spine::SkeletonData> m_data;
  std::unique_ptr<spine::Skeleton> m_skeleton;
  std::unique_ptr<spine::AnimationState> m_state;
  std::vector<RefPtr<Texture2D>> m_pages;  // one per atlas page
  QuadBatch m_quads;
};

}  // namespace engine
