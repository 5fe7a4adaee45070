/*
 * Keeps the current view as a plain pointer, neither owned nor deleted here.
 */
#include "engine/render/GLView.h"

namespace engine {

namespace {
GLView* g_view = nullptr;
}

GLView* GLView::instance() { return g_view; }
void GLView::setInstance(GLView* view) { g_view = view; }

}  // namespace engine
