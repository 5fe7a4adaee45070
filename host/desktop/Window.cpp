/*
 * Opens one SDL window with an OpenGL ES 2.0 context and wraps the few SDL calls made on the pair.
 * open has to succeed before the other methods are used, since they pass the window on as it is. A
 * failed open leaves what it had already made in the members, and the destructor releases it.
 */
#include "host/desktop/Window.h"

#include "engine/base/Log.h"

namespace host {

// The context goes before the window it was made for; each is tested because open may have stopped
// before making it.
Window::~Window() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
}

bool Window::open(const std::string& title, int width, int height, bool fullscreen) {
  // SDL reads these attributes when it creates the window and the context, so they are set ahead
  // of both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!m_window) {
    engine::log("APP", "cannot open the window: %s", SDL_GetError());
    return false;
  }
  m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    engine::log("APP", "cannot make the OpenGL ES 2.0 context: %s", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(m_window, m_context);
  SDL_GL_SetSwapInterval(0);  // the host paces frames itself
  return true;
}

void Window::toggleFullscreen() {
  bool on = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(m_window, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::swap() { SDL_GL_SwapWindow(m_window); }

void Window::drawableSize(int* w, int* h) const { SDL_GL_GetDrawableSize(m_window, w, h); }

void Window::windowSize(int* w, int* h) const { SDL_GetWindowSize(m_window, w, h); }

}  // namespace host
