#pragma once
// The director: the scene stack, the frame step and the view's geometry.
//
// One frame (mainLoopStep): posted main-thread tasks, the scheduler (which
// runs the action manager first), pending scene changes, drawing, then the
// autorelease pool is drained. Scene changes asked for at any point of a frame
// (enter hooks, input handlers, callbacks) take effect at the end of the
// frame's logic, before drawing; a scene that replaces itself in its enter
// hook is never drawn.

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/director/TaskQueue.h"
#include "engine/input/TouchInput.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
  EXACT_FIT,     // stretches the design to the frame
  NO_BORDER,     // fills the frame, cropping one side
  SHOW_ALL,      // all of the design, with borders
  FIXED_HEIGHT,  // design height kept, width follows the frame's aspect
  FIXED_WIDTH,   // design width kept, height follows the frame's aspect
};

class Director {
 public:
  static Director* instance();

  // --- scenes ---
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  Scene* getRunningScene() const;
  size_t getSceneCount() const { return m_stack.size(); }

  // --- frame ---
  void setAnimationInterval(float seconds);
  float getAnimationInterval() const { return m_animationInterval; }
  // One whole frame of dt seconds; nothing while the animation is stopped.
  void mainLoopStep(float dt);
  unsigned getTotalFrames() const { return m_totalFrames; }
  float getDeltaTime() const { return m_deltaTime; }
  // Pausing stops the scheduler (and so every action and timer); drawing goes on.
  void pause();
  void resume();
  bool isPaused() const { return m_paused; }
  // Stopping the animation stops the frame tick and drawing altogether (background).
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return m_animating; }

  Scheduler* getScheduler() const { return m_scheduler.get(); }
  ActionManager* getActionManager() const { return m_actionManager.get(); }
  EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }
  TaskQueue& getTaskQueue() { return m_tasks; }
  TouchInput& getTouchInput() { return m_touchInput; }

  // --- view geometry ---
  // Size of the window's drawable area in pixels.
  void setFrameSize(const Size& size);
  const Size& getFrameSize() const { return m_frameSize; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return m_designSize; }
  ResolutionPolicy getResolutionPolicy() const { return m_policy; }
  // The design-space size the policy gives the window (design size for fixed policies along
  // the fixed axis, the frame's aspect along the other).
  const Size& getWinSize() const { return m_winSize; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Pixels per design unit along x and y.
  float getScaleX() const { return m_scaleX; }
  float getScaleY() const { return m_scaleY; }
  // A point of the frame in pixels (origin top left, y down) in design coordinates.
  Vec2 convertFrameToDesign(const Vec2& framePoint) const;

  // --- drawing ---
  void setRenderer(Renderer* renderer) { m_renderer = renderer; }
  Renderer* getRenderer() const { return m_renderer; }
  // Called around the drawing walk of every frame (the renderer's begin and end of frame).
  void setRenderHooks(std::function<void()> beginFrame, std::function<void()> endFrame);

  // Exits and cleans up every scene and forgets them; for shutdown.
  void end();
  // end(), then a fresh scheduler, action manager and dispatcher and default
  // settings (tests start every case from here).
  void reset();

 private:
  Director();
  ~Director();
  void applyPendingScene();
  void setNextScene();
  void updateWinSize();
  void createServices();

  std::vector<RefPtr<Scene>> m_stack;
  RefPtr<Scene> m_running;
  RefPtr<Scene> m_next;

  RefPtr<Scheduler> m_scheduler;
  RefPtr<ActionManager> m_actionManager;
  RefPtr<EventDispatcher> m_eventDispatcher;
  TaskQueue m_tasks;
  TouchInput m_touchInput;

  float m_animationInterval = 1.f / 60.f;
  float m_deltaTime = 0.f;
  unsigned m_totalFrames = 0;
  bool m_paused = false;
  bool m_animating = true;

  Size m_frameSize{800.f, 480.f};
  Size m_designSize{800.f, 480.f};
  Size m_winSize{800.f, 480.f};
  ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
  float m_scaleX = 1.f, m_scaleY = 1.f;

  Renderer* m_renderer = nullptr;
  std::function<void()> m_beginFrame, m_endFrame;
};

}  // namespace engine
