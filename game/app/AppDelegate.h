#pragma once
// The application delegate: the launch (view, screen information, audio
// worker, tables, sprite sheets, the first scene, sound and vibration
// settings, analytics and the telemetry login), the moves to and from the
// background, and the shutdown, which ends the audio worker and gives a last
// telemetry message a short while to leave. Given a stage, the first scene is
// that level's battle, played again after each end, instead of the logo;
// given a tool, the developer screen of that name.

#include <string>
#include <utility>

#include "engine/director/Application.h"
#include "game/app/GameApplication.h"

namespace engine {
class Scene;
}

class AppDelegate : public engine::Application {
 public:
  explicit AppDelegate(GameLaunch launch = {}) : m_launch(std::move(launch)) {}
  ~AppDelegate() override;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  // Only the animation (drawing and the frame tick) stops and starts again;
  // sound keeps its state.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  engine::Scene* _firstScene() const;

  GameLaunch m_launch;
};
