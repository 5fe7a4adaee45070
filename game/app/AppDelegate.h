#pragma once
// The application delegate: the launch (view, screen information, audio
// worker, tables, sprite sheets, the first scene, sound and vibration
// settings, analytics and the telemetry login), the moves to and from the
// background, and the shutdown, which ends the audio worker and gives a last
// telemetry message a short while to leave.

#include "engine/director/Application.h"

class AppDelegate : public engine::Application {
 public:
  AppDelegate() = default;
  ~AppDelegate() override;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  // Only the animation (drawing and the frame tick) stops and starts again;
  // sound keeps its state.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
