#pragma once
// A real game window for windowed tests: an SDL window with OpenGL ES 2 on the
// private display, its renderer drawing the director's frames at the 800 x 480
// design size (the window 800 x 480 unless told). Opened once per test binary (a second GL window in one process
// is not relied on); the frames read back are written as pictures to look at.

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "host/desktop/Window.h"

namespace engine {
class GLES2Renderer;
}

namespace xvfb {

// A rectangle of the window, in design units from its lower-left corner.
struct Area {
  int x0, y0, x1, y1;
};
// Mean difference per colour channel between two frames (rows from the top) over the area.
double difference(const engine::Image& a, const engine::Image& b, const Area& area);

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window (800 x 480 unless told) and attaches its renderer to the
  // director; false with the reason in error().
  bool open(const std::string& title, int width = 800, int height = 480);
  const std::string& error() const { return m_error; }
  // Attaches the renderer and the window's size again, for a test that made a
  // new director world after the window opened.
  void attach();
  // Ends the director's scene, forgets every loaded picture and frame (their
  // textures live in this window's context) and detaches the renderer; before
  // the director is reset.
  void close();

  // The window's last frame, rows from the top, also written as file in the
  // test's temporary folder; empty when it cannot be read.
  engine::Image frame(const std::string& file);

 private:
  host::Window m_window;
  std::unique_ptr<engine::GLES2Renderer> m_renderer;
  std::string m_error;
  int m_size[2] = {800, 480};
};

}  // namespace xvfb
