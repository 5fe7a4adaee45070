#include "engine/render/GLView.h"

namespace engine {

namespace {
GLView* g_view = nullptr;
}

GLView* GLView::getInstance() { return g_view; }
void GLView::setInstance(GLView* view) { g_view = view; }

}  // namespace engine
