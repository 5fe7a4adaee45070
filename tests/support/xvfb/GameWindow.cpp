#include "tests/support/xvfb/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/render/gles2/GLES2Renderer.h"

namespace xvfb {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() { close(); }

bool GameWindow::open(const std::string& title) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    m_error = std::string("SDL: ") + SDL_GetError();
    return false;
  }
  if (!m_window.open(title, 800, 480, false)) {
    m_error = "the window did not open";
    return false;
  }
  m_renderer = std::make_unique<engine::GLES2Renderer>();
  m_renderer->setSurfaceSize(800, 480);
  engine::Director* director = engine::Director::instance();
  director->setFrameSize(engine::Size(800, 480));
  director->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
  engine::attachRendererToDirector(m_renderer.get());
  return true;
}

void GameWindow::close() {
  if (!m_renderer) return;
  engine::attachRendererToDirector(nullptr);
  m_renderer.reset();
}

engine::Image GameWindow::frame(const std::string& file) {
  engine::Image shot;
  if (!m_renderer || !m_renderer->readScreen(&shot.rgba, &shot.width, &shot.height)) return engine::Image();
  shot.savePng(::testing::TempDir() + file);
  return shot;
}

}  // namespace xvfb
