#pragma once
// A headless engine for tests: the director reset and stepped by whole frames
// of exactly the frame interval, a content folder (a fixture folder or a fresh
// temporary one) and a temporary writable folder, and injected keys,
// controller events and touches. Every frame is drawn into a headless renderer,
// so drawing code runs in every test. Everything is reset again on destruction.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/input/Controller.h"
#include "engine/input/KeyCodes.h"
#include "tests/support/TempDir.h"

namespace engine {
class HeadlessRenderer;
class Scene;
}  // namespace engine

namespace testing_support {

class HeadlessWorld {
 public:
  // An empty content folder of its own; the frame interval is the game's 0.025 s.
  HeadlessWorld();
  // Content from an existing folder (e.g. a fixture under tests/, or the
  // built pack); an empty name gives a folder of its own as above.
  explicit HeadlessWorld(const std::string& contentDir);
  ~HeadlessWorld();
  HeadlessWorld(const HeadlessWorld&) = delete;
  HeadlessWorld& operator=(const HeadlessWorld&) = delete;

  engine::Director* director() const;
  // The renderer every frame is drawn into (its commands and counts can be read).
  engine::HeadlessRenderer& renderer() const { return *m_renderer; }
  const std::string& contentDir() const { return m_contentDir; }
  const std::string& writableDir() const { return m_writable.path(); }
  // Writes a file into the content folder (only when it is the world's own).
  std::string writeContent(const std::string& relative, const std::string& bytes) const;
  // Writes an opaque white picture of w x h pixels into the content folder.
  std::string writePicture(const std::string& relative, int w, int h) const;

  // Runs the scene (or replaces the running one) and steps one frame so that it has entered.
  void run(engine::Scene* scene);
  // Steps n frames of the frame interval.
  void step(int frames = 1);
  // Steps as many whole frames as it takes to cover the seconds.
  void stepSeconds(float seconds);
  float frameInterval() const;

  // Keyboard.
  void keyDown(engine::KeyCode key);
  void keyUp(engine::KeyCode key);
  void pressKey(engine::KeyCode key);  // down, then up
  // Game controller (device 0, connected on the first event).
  void controllerConnect();
  void controllerKeyDown(int key);
  void controllerKeyUp(int key);
  void controllerKeyRepeat(int key);
  void controllerAxis(int axis, float value);
  engine::Controller& controller() { return m_controller; }
  // Touches in design coordinates.
  void touchBegan(int id, const engine::Vec2& point);
  void touchMoved(int id, const engine::Vec2& point);
  void touchEnded(int id, const engine::Vec2& point);
  void touchCancelled(int id, const engine::Vec2& point);
  void tap(const engine::Vec2& point, int id = 0);

 private:
  void boot();
  void sendControllerButton(int key, bool pressed);

  std::unique_ptr<engine::HeadlessRenderer> m_renderer;
  TempDir m_writable;
  TempDir m_ownContent;
  std::string m_contentDir;
  engine::Controller m_controller{0, "headless controller"};
  bool m_controllerConnected = false;
};

}  // namespace testing_support
