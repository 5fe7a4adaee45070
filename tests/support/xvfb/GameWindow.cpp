/*
 * Opens an SDL window, hands its GLES2 renderer to the shared director and reads frames back for
 * comparison. open() creates the renderer and calls attach(), which can be repeated after a new
 * director is made. close() undoes this while the GL context still exists; a non-null renderer
 * marks the window as open.
 */
#include "tests/support/xvfb/GameWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/SpriteFrameCache.h"

namespace xvfb {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() { close(); }

bool GameWindow::open(const std::string& title, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    m_error = std::string("SDL: ") + SDL_GetError();
    return false;
  }
  if (!m_window.open(title, width, height, false)) {
    m_error = "the window did not open";
    return false;
  }
  m_renderer = std::make_unique<engine::GLES2Renderer>();
  m_size[0] = width;
  m_size[1] = height;
  attach();
  return true;
}

void GameWindow::attach() {
  if (!m_renderer) return;
  m_renderer->setSurfaceSize(m_size[0], m_size[1]);
  engine::Director* director = engine::Director::instance();
  director->setFrameSize(engine::Size(float(m_size[0]), float(m_size[1])));
  director->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
  engine::attachRendererToDirector(m_renderer.get());
}

void GameWindow::close() {
  // A second call finds no renderer and returns, so the destructor can follow an explicit close().
  if (!m_renderer) return;
  // The loaded pictures' textures live in this window's context: they go first.
  engine::Director::instance()->end();
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  // The director side was given a raw pointer, so it is cleared before the renderer is freed.
  engine::attachRendererToDirector(nullptr);
  m_renderer.reset();
}

double difference(const engine::Image& a, const engine::Image& b, const Area& area) {
  long sum = 0, samples = 0;
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) {
      // Area counts y from the bottom but rows are stored from the top: in a 480-high picture y =
      // 0 reads row 479. Nothing clips the area, so it must lie inside both pictures.
      const uint8_t* p = &a.rgba[size_t((a.height - 1 - y) * a.width + x) * 4];
      const uint8_t* q = &b.rgba[size_t((b.height - 1 - y) * b.width + x) * 4];
      for (int c = 0; c < 3; ++c) sum += std::abs(p[c] - q[c]);
      ++samples;
    }
  return samples == 0 ? 0.0 : double(sum) / (3.0 * double(samples));
}

engine::Image GameWindow::frame(const std::string& file) {
  engine::Image shot;
  if (!m_renderer || !m_renderer->readScreen(&shot.rgba, &shot.width, &shot.height)) return engine::Image();
  shot.savePng(::testing::TempDir() + file);
  return shot;
}

}  // namespace xvfb
