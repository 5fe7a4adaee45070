/*
 * Keeps the current application, the GL context attributes and the exit request in file-level
 * variables. The static setters and getters therefore work without an instance, and the attributes
 * and exit request outlast one.
 */
#include "engine/director/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

Application* g_application = nullptr;
GLContextAttrs g_glContextAttrs;
bool g_exitRequested = false;

}  // namespace

Application* Application::instance() { return g_application; }

Application::Application() {
  if (g_application) log("ENGINE", "a second application replaces the first");
  g_application = this;
}

Application::~Application() {
  // An application that has been replaced must not clear the pointer to its successor.
  if (g_application == this) g_application = nullptr;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_glContextAttrs = attrs; }

GLContextAttrs Application::getGLContextAttrs() { return g_glContextAttrs; }

void Application::requestExit() { g_exitRequested = true; }

bool Application::isExitRequested() { return g_exitRequested; }

void Application::clearExitRequest() { g_exitRequested = false; }

}  // namespace engine
