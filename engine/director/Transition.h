#pragma once
// Scene transitions. The incoming scene enters when the transition starts and
// finishes entering when it ends; the outgoing scene exits when it ends.
// Input is not dispatched while a transition runs.

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class LayerColor;
class ProgressTimer;
class RenderTexture;

class TransitionScene : public Scene {
 public:
  Scene* getInScene() const { return m_inScene.get(); }
  Scene* getOutScene() const { return m_outScene.get(); }
  float getDuration() const { return m_duration; }
  // The director hands over the scene being left when the transition becomes the running one.
  void setOutScene(Scene* scene);

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

 protected:
  TransitionScene() = default;
  bool initWithDuration(float duration, Scene* scene);
  // Called when the transition is over: asks the director to make the incoming scene the running one.
  void finish();
  void hideOutShowIn();

  RefPtr<Scene> m_inScene;
  RefPtr<Scene> m_outScene;
  float m_duration = 0.f;
  bool m_finished = false;
};

// The outgoing scene fades to a colour in the first half, the incoming one
// fades in from it in the second half.
class TransitionFade : public TransitionScene {
 public:
  // Null when the scene is null.
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::black());
  void onEnter() override;
  void onExit() override;

 private:
  friend class Creator;
  TransitionFade() = default;

  Color3B m_color;
  RefPtr<LayerColor> m_layer;
};

// The incoming scene shows through a rectangle that grows from the middle of
// the screen until it covers the whole of it, over the outgoing scene. The
// incoming scene is drawn into a picture every frame, so it moves while it is
// uncovered. Without a renderer that can make the picture, the outgoing scene
// stays for the duration and the incoming one comes at the end.
class TransitionProgressInOut : public TransitionScene {
 public:
  // Null when the scene is null.
  static TransitionProgressInOut* create(float duration, Scene* scene);
  void onEnter() override;
  void onExit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  // The part of the incoming scene shown, null without a picture of it.
  ProgressTimer* getProgress() const { return m_progress.get(); }

 private:
  friend class Creator;
  TransitionProgressInOut();
  ~TransitionProgressInOut() override;

  RefPtr<RenderTexture> m_picture;
  RefPtr<ProgressTimer> m_progress;
};

}  // namespace engine
