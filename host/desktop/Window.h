#pragma once
// The SDL2 window with its OpenGL ES 2.0 context (RGBA 8888, depth 24, stencil 8),
// resizable and HiDPI aware.

#include <SDL.h>

#include <string>

namespace host {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (logged) when SDL, the window or the context cannot be made.
  bool open(const std::string& title, int width, int height, bool fullscreen);
  void toggleFullscreen();
  void swap();
  // Size of the GL drawable in pixels (larger than the window on HiDPI screens).
  void drawableSize(int* w, int* h) const;
  // Size of the window in screen coordinates (what mouse events use).
  void windowSize(int* w, int* h) const;
  SDL_Window* sdlWindow() const { return m_window; }

 private:
  SDL_Window* m_window = nullptr;
  SDL_GLContext m_context = nullptr;
};

}  // namespace host
