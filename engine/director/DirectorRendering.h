#pragma once
// Puts a renderer under the director: every frame it gets the projection of the
// director's window size in design units and the viewport of the frame in
// pixels, then the scene's commands between beginFrame and endFrame.

namespace engine {

class Renderer;

// Null detaches the renderer (nothing is drawn).
void attachRendererToDirector(Renderer* renderer);

}  // namespace engine
