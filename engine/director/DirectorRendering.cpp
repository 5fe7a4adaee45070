/*
 * Connects a renderer to the director through a pair of hooks that set up and close each frame.
 * The hooks keep a plain pointer, so the renderer must be detached before it is destroyed.
 */
#include "engine/director/DirectorRendering.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

void attachRendererToDirector(Renderer* renderer) {
  Director* director = Director::instance();
  director->setRenderer(renderer);
  if (!renderer) {
    director->setRenderHooks(nullptr, nullptr);
    return;
  }
  director->setRenderHooks(
      [renderer, director] {
        // Sizes are read on every frame, so a resize or policy change shows without attaching
        // again.
        const Size& win = director->getWinSize();
        const Size& frame = director->getFrameSize();
        renderer->setProjection(Mat4::orthographic(0.f, win.width, 0.f, win.height, -1024.f, 1024.f));
        // The design area, centred in the frame (it overflows the frame with NO_BORDER).
        float w = win.width * director->getScaleX(), h = win.height * director->getScaleY();
        // The offset is negative where the design overflows: a height of 600 in a 480 frame starts
        // at -60.
        renderer->setViewport(static_cast<int>((frame.width - w) / 2.f), static_cast<int>((frame.height - h) / 2.f),
                              static_cast<int>(w + 0.5f), static_cast<int>(h + 0.5f));
        renderer->beginFrame();
      },
      [renderer] { renderer->endFrame(); });
}

}  // namespace engine
