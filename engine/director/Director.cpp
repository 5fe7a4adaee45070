/*
 * Drives the frame and the scene stack. The scene calls change the stack at once but only note the
 * new top in m_next; applyPendingScene later makes it the running scene, so m_running can differ
 * from the top of the stack in between. Emptying the stack is the exception: it ends everything
 * immediately. The view methods derive the window size and scales from frame size, design size and
 * policy, and updateWinSize must run after any of these changes.
 */
#include "engine/director/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Scheduler.h"
#include "engine/director/Transition.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Scene changes that a scene's enter hook asks for are applied in the same
// frame; this bounds a chain of scenes that keep replacing themselves.
constexpr int kMaxSceneChangesPerFrame = 16;

}  // namespace

// Created on first use and never deleted, so no destructor runs for it at program exit.
Director* Director::instance() {
  static Director* director = new Director();
  return director;
}

Director::Director() { createServices(); }

Director::~Director() = default;

void Director::createServices() {
  m_scheduler = Scheduler::create();
  m_actionManager = ActionManager::create();
  m_eventDispatcher = EventDispatcher::create();
  // Both objects must exist by now; this makes the scheduler drive the action manager, unpaused.
  m_scheduler->scheduleUpdate(m_actionManager.get(), Scheduler::PRIORITY_SYSTEM, false);
}

// --- scenes ---

Scene* Director::getRunningScene() const { return m_running.get(); }

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    log("ENGINE", "runWithScene: null scene refused");
    return;
  }
  if (m_running || !m_stack.empty()) {
    log("ENGINE", "runWithScene: a scene is already running; replacing it");
    replaceScene(scene);
    return;
  }
  pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    log("ENGINE", "replaceScene: null scene refused");
    return;
  }
  if (m_stack.empty()) {
    pushScene(scene);
    return;
  }
  // Replaces only the top of the stack; scenes below it stay. The old scene may still be running,
  // and m_running keeps it until the change is applied.
  m_stack.back() = scene;
  m_next = scene;
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    log("ENGINE", "pushScene: null scene refused");
    return;
  }
  m_stack.emplace_back(scene);
  m_next = scene;
}

void Director::popScene() {
  if (m_stack.empty()) return;
  m_stack.pop_back();
  if (m_stack.empty()) {
    // With no scene left to move to, the running one is exited here and not at the end of the
    // frame's logic.
    end();
    return;
  }
  m_next = m_stack.back();
}

// Moves from the running scene to m_next: the old scene exits before the new one enters. When the
// new scene is a transition, the old one is not exited here but handed to it.
void Director::setNextScene() {
  RefPtr<Scene> next = m_next;
  // Cleared before any hook runs, so a scene that a hook asks for stays in m_next for the next
  // round.
  m_next.reset();
  // Holds the old scene through its exit hooks and cleanup, as the stack may already have dropped
  // it.
  RefPtr<Scene> old = m_running;
  auto* nextTransition = dynamic_cast<TransitionScene*>(next.get());
  auto* oldTransition = dynamic_cast<TransitionScene*>(old.get());
  if (old && !nextTransition) {
    // A finished transition exits the scene it left; the incoming scene has already entered.
    if (!oldTransition) old->onExitTransitionDidStart();
    old->onExit();
    // A scene still on the stack comes back later with its actions and timers;
    // one that was replaced or popped is done.
    bool stacked = std::any_of(m_stack.begin(), m_stack.end(), [&](const RefPtr<Scene>& s) { return s == old.get(); });
    // A transition is cleaned up even if it is still on the stack.
    if (oldTransition || !stacked) old->cleanup();
  }
  if (nextTransition) nextTransition->setOutScene(old ? old.get() : nullptr);
  m_running = next;
  m_eventDispatcher->setSceneRoot(m_running.get());
  if (!m_running) return;
  // A scene brought in by a transition is already running and must not enter twice.
  if (!m_running->isRunning()) m_running->onEnter();
  // The enter hook may already have asked for another scene.
  if (!nextTransition && !m_next) m_running->onEnterTransitionDidFinish();
}

void Director::applyPendingScene() {
  // Each round empties m_next, so another follows only if a hook asked for a further scene.
  for (int i = 0; m_next && i < kMaxSceneChangesPerFrame; ++i) setNextScene();
  if (m_next) log("ENGINE", "scene changes keep coming; the rest waits for the next frame");
}

// --- frame ---

void Director::setAnimationInterval(float seconds) {
  if (seconds <= 0.f) {
    log("ENGINE", "setAnimationInterval: %f refused", static_cast<double>(seconds));
    return;
  }
  m_animationInterval = seconds;
}

// While paused, only the scheduler is skipped: posted tasks and scene changes still go through.
// Frames are counted even when there is no renderer or scene.
void Director::mainLoopStep(float dt) {
  if (!m_animating) return;
  m_deltaTime = dt;
  m_tasks.runPending();
  if (!m_paused) m_scheduler->update(dt);
  applyPendingScene();
  if (m_renderer && m_running) {
    if (m_beginFrame) m_beginFrame();
    m_running->visit(m_renderer, Mat4::identity(), 0);
    if (m_endFrame) m_endFrame();
  }
  ++m_totalFrames;
  // Drained last, so objects autoreleased during the frame last through its drawing.
  AutoreleasePool::instance().clear();
}

void Director::pause() { m_paused = true; }
void Director::resume() { m_paused = false; }
void Director::stopAnimation() { m_animating = false; }
void Director::startAnimation() { m_animating = true; }

void Director::setRenderHooks(std::function<void()> beginFrame, std::function<void()> endFrame) {
  m_beginFrame = std::move(beginFrame);
  m_endFrame = std::move(endFrame);
}

// --- view geometry ---

void Director::setFrameSize(const Size& size) {
  if (size.width <= 0.f || size.height <= 0.f) {
    log("ENGINE", "setFrameSize: %gx%g refused", static_cast<double>(size.width), static_cast<double>(size.height));
    return;
  }
  m_frameSize = size;
  updateWinSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0.f || height <= 0.f) {
    log("ENGINE", "setDesignResolutionSize: %gx%g refused", static_cast<double>(width), static_cast<double>(height));
    return;
  }
  m_designSize = Size(width, height);
  m_policy = policy;
  updateWinSize();
}

// Works out the scales and window size. For a frame of 1000x480 and a design of 800x480, sx is
// 1.25 and sy is 1. NO_BORDER scales both axes by 1.25 and SHOW_ALL by 1, FIXED_HEIGHT gives a
// window of 1000x480 and FIXED_WIDTH one of 800x384.
void Director::updateWinSize() {
  float sx = m_frameSize.width / m_designSize.width;
  float sy = m_frameSize.height / m_designSize.height;
  m_winSize = m_designSize;
  switch (m_policy) {
    case ResolutionPolicy::EXACT_FIT: break;
    case ResolutionPolicy::NO_BORDER: sx = sy = std::max(sx, sy); break;
    case ResolutionPolicy::SHOW_ALL: sx = sy = std::min(sx, sy); break;
    case ResolutionPolicy::FIXED_HEIGHT:
      sx = sy;
      m_winSize.width = m_frameSize.width / sx;
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      sy = sx;
      m_winSize.height = m_frameSize.height / sy;
      break;
  }
  m_scaleX = sx;
  m_scaleY = sy;
}

// Only NO_BORDER crops: a 1000x480 frame at scale 1.25 shows 800x384 of an 800x480 design.
Size Director::getVisibleSize() const {
  if (m_policy == ResolutionPolicy::NO_BORDER)
    return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
  return m_winSize;
}

Vec2 Director::getVisibleOrigin() const {
  if (m_policy == ResolutionPolicy::NO_BORDER) {
    Size visible = getVisibleSize();
    // Half of what is cropped lies below the visible part; in that example the origin is (0, 48).
    return Vec2((m_winSize.width - visible.width) / 2.f, (m_winSize.height - visible.height) / 2.f);
  }
  return Vec2();
}

Vec2 Director::convertFrameToDesign(const Vec2& framePoint) const {
  // The design area is centred in the frame (borders only with SHOW_ALL).
  float viewW = m_winSize.width * m_scaleX, viewH = m_winSize.height * m_scaleY;
  float left = (m_frameSize.width - viewW) / 2.f, top = (m_frameSize.height - viewH) / 2.f;
  // Removes the border, flips y and divides by the scale. With SHOW_ALL, a 1000x480 frame and an
  // 800x480 design, left is 100, so frame point (100, 0) becomes (0, 480). Points in the borders
  // fall outside the design area.
  return Vec2((framePoint.x - left) / m_scaleX, (viewH - (framePoint.y - top)) / m_scaleY);
}

// --- end and reset ---

void Director::end() {
  m_next.reset();
  // Keeps the scene alive while m_running is already null, so its exit hooks see no running scene.
  RefPtr<Scene> running = m_running;
  m_running.reset();
  m_eventDispatcher->setSceneRoot(nullptr);
  if (running && running->isRunning()) {
    running->onExitTransitionDidStart();
    running->onExit();
  }
  if (running) running->cleanup();
  // The running scene was cleaned up above and is usually on the stack too, so it is passed over
  // here.
  for (RefPtr<Scene>& scene : m_stack)
    if (scene != running.get()) scene->cleanup();
  m_stack.clear();
  m_touchInput.clear();
}

void Director::reset() {
  // Comes first because it still uses the old event dispatcher, and scenes are cleaned up while
  // the old services exist.
  end();
  m_tasks.clear();
  m_scheduler->unscheduleAll();
  m_actionManager->removeAllActions();
  m_eventDispatcher->removeAllEventListeners();
  createServices();
  // The new scheduler comes autoreleased from create(), so m_scheduler must hold it before the
  // pool is cleared.
  AutoreleasePool::instance().clear();
  m_animationInterval = 1.f / 60.f;
  m_deltaTime = 0.f;
  m_totalFrames = 0;
  m_paused = false;
  m_animating = true;
  m_frameSize = Size(800.f, 480.f);
  m_designSize = Size(800.f, 480.f);
  m_policy = ResolutionPolicy::SHOW_ALL;
  updateWinSize();
  m_renderer = nullptr;
  m_beginFrame = nullptr;
  m_endFrame = nullptr;
}

}  // namespace engine
