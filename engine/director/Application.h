#pragma once
// The application: the game's delegate derives from it. The host creates the
// one instance, asks it for the GL context attributes, reports launch and the
// moves to and from the background, and runs the frames.

namespace engine {

struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
};

class Application {
 public:
  // The live application, or null.
  static Application* instance();

  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  // Asks the host to end the run once the current frame is over: it leaves its
  // frame loop and shuts down in order (the delegate is destroyed first).
  static void requestExit();
  static bool isExitRequested();
  // Forgets a request (a new run, or tests).
  static void clearExitRequest();
};

}  // namespace engine
