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

namespace engine {
class Scene;
}

class AppDelegate : public engine::Application {
 public:
  // skill and olderSkill: as the launch chooses them (game/app/SkillChoice.h).
  explicit AppDelegate(std::string stage = "", std::string tool = "", int skill = -1, int olderSkill = 0)
      : m_stage(std::move(stage)), m_tool(std::move(tool)), m_skill(skill), m_olderSkill(olderSkill) {}
  ~AppDelegate() override;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  // Only the animation (drawing and the frame tick) stops and starts again;
  // sound keeps its state.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  engine::Scene* _firstScene() const;

  std::string m_stage;
  std::string m_tool;
  int m_skill;
  int m_olderSkill;
};
