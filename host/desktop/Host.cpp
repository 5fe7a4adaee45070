/*
 * Runs the program from parsed options to exit status: it finds the content, sets up the window,
 * renderer, input and sound, launches the game's delegate and then loops over events, one engine
 * step, swap and wait. The engine's director, view and audio are reached through global instances,
 * which are given bare pointers to objects that runHost owns. Those pointers therefore have to be
 * cleared before the owners are destroyed, and the end of runHost keeps that order. A headless run
 * goes through the same loop with no window, so it polls no events and swaps nothing.
 */
#include "host/desktop/Host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "host/desktop/ContentLocation.h"
#include "host/desktop/EngineCheckScene.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/InputMapping.h"
#include "host/desktop/SdlInput.h"
#include "host/desktop/Window.h"

namespace host {

namespace {

// Lets the engine read and set the window title. It borrows the window, so the window has to
// outlive it; runHost destroys the view first.
class WindowView : public engine::GLView {
 public:
  explicit WindowView(Window* w) : m_window(w) {}
  void setTitle(const std::string& title) override { SDL_SetWindowTitle(m_window->sdlWindow(), title.c_str()); }
  std::string getTitle() const override { return SDL_GetWindowTitle(m_window->sdlWindow()); }

 private:
  Window* m_window;
};

// The steady clock cannot step backwards when the system time is changed, which matters because
// the pacer subtracts these values as unsigned numbers.
uint64_t nowNanos() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

bool saveScreenshot(engine::Renderer& renderer, const std::string& path) {
  engine::Image image;
  if (!renderer.readScreen(&image.rgba, &image.width, &image.height)) return false;
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the window is opaque
  return image.savePng(path);
}

// Keeps the renderer's surface and the director's frame size equal, since SdlInput turns pixel
// positions into design units through the director. A size with a zero side is ignored, so the
// last usable one stays in force.
void updateFrameSize(Window& window, engine::GLES2Renderer& renderer) {
  int w = 0, h = 0;
  window.drawableSize(&w, &h);
  if (w <= 0 || h <= 0) return;
  renderer.setSurfaceSize(w, h);
  engine::Director::instance()->setFrameSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
}

}  // namespace

int runHost(const Options& options, ApplicationFactory makeApplication) {
  engine::FileUtils& files = engine::FileUtils::instance();
  std::string missing;
  std::optional<std::string> content = locateContent(options.contentDir, contentPlacesOfThisProgram(), &missing);
  if (!content) {
    std::fprintf(stderr, "dragon-shmup: %s\n", missing.c_str());
    return 1;
  }
  engine::log("APP", "content pack: %s", content->c_str());
  files.setContentRoot(*content);
  // This comes before the controller mappings are loaded, because they are read from the writable
  // folder.
  if (!options.profileDir.empty()) files.setWritablePath(options.profileDir);
  engine::Director* director = engine::Director::instance();
  // A headless run keeps this size; with a window, updateFrameSize soon replaces it with the real
  // drawable size, which can differ on a HiDPI display.
  director->setFrameSize(engine::Size(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)));

  std::unique_ptr<Window> window;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<WindowView> view;
  SdlInput input;
  // A typed view of the renderer owned above, needed for updateFrameSize. It is set whenever the
  // window is, so the event loop may dereference it.
  engine::GLES2Renderer* gl = nullptr;
  if (options.headless) {
    renderer = std::make_unique<engine::HeadlessRenderer>();
  } else {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
      engine::log("APP", "SDL does not start: %s", SDL_GetError());
      return 1;
    }
    window = std::make_unique<Window>();
    if (!window->open("", options.windowWidth, options.windowHeight, options.fullscreen)) {
      window.reset();
      SDL_Quit();
      return 1;
    }
    auto glRenderer = std::make_unique<engine::GLES2Renderer>();
    gl = glRenderer.get();
    renderer = std::move(glRenderer);
    updateFrameSize(*window, *gl);
    view = std::make_unique<WindowView>(window.get());
    engine::GLView::setInstance(view.get());
    input.loadControllerMappings();
    // Sound is optional: if the subsystem or the engine's audio does not open, nothing is
    // installed and the run goes on.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (auto audio = engine::SdlAudioEngine::open()) engine::AudioEngine::install(audio);
    }
  }
  engine::attachRendererToDirector(renderer.get());

  engine::Application::clearExitRequest();
  std::unique_ptr<engine::Application> app = makeApplication ? makeApplication(options) : nullptr;
  if (app) {
    if (!app->applicationDidFinishLaunching()) engine::log("APP", "the game's launch reported a failure");
  } else {
    engine::log("APP", "no game delegate is linked; showing the engine check scene");
    director->setAnimationInterval(0.025f);
    director->runWithScene(createEngineCheckScene());
  }
  // Seeding after the launch means that random numbers drawn while launching do not shift the
  // sequence the frames will see.
  if (options.seed) engine::globalRandom().seed(*options.seed);

  FramePacer pacer(nowNanos, [](uint64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); });
  long frame = 0;
  bool running = true, minimized = false;
  int status = 0;
  // The game leaves by asking for the exit: the loop ends after that frame.
  while (running && !engine::Application::isExitRequested() && (options.frames == 0 || frame < options.frames)) {
    SDL_Event e;
    while (window && SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        // The flag is tested at the top of the loop, so the current frame is still stepped and
        // swapped before the run ends.
        running = false;
      } else if (e.type == SDL_KEYDOWN && isFullscreenToggle(e.key.keysym.sym, e.key.keysym.mod)) {
        // Auto-repeat is swallowed, or holding the keys would flip the mode back and forth. The
        // press does not reach the game as Enter either.
        if (!e.key.repeat) window->toggleFullscreen();
      } else if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize(*window, *gl);
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized) {
          minimized = true;
          if (app) app->applicationDidEnterBackground();
        }
        // SDL also reports a restore after a window was maximised, so the flag makes sure that a
        // foreground call follows a background one.
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimized) {
          minimized = false;
          if (app) app->applicationWillEnterForeground();
          pacer.restart();
        }
      } else {
        input.handle(e, window.get());
      }
    }
    pacer.setInterval(director->getAnimationInterval());
    // The step is the nominal interval and not the measured time, so a slow frame delays the game
    // instead of making it jump.
    director->mainLoopStep(director->getAnimationInterval());
    ++frame;
    bool last = options.frames != 0 && frame == options.frames;
    // The picture is read before the swap, because the back buffer's content is undefined
    // afterwards. With --frames 3 the counter has just become 3 here, in the third pass.
    if (last && !options.screenshot.empty()) {
      if (saveScreenshot(*renderer, options.screenshot)) {
        engine::log("APP", "screenshot of frame %ld in %s", frame, options.screenshot.c_str());
      } else {
        engine::log("APP", "no screenshot: %s", window ? "it cannot be written" : "a headless run draws nothing");
        status = 1;
      }
    }
    if (window) window->swap();
    // A headless run with a frame count does not wait, so it finishes as fast as it can compute.
    if (!options.headless || options.frames == 0) pacer.waitForNextFrame();
  }

  // The delegate goes first, while the director and renderer still exist. The caches then let go
  // of their frames and textures with the renderer still attached, and the global pointers are
  // cleared before the renderer, the view and finally the window are destroyed.
  app.reset();
  director->end();
  engine::AutoreleasePool::instance().clear();
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  engine::attachRendererToDirector(nullptr);
  engine::GLView::setInstance(nullptr);
  engine::AudioEngine::install(nullptr);
  input.closeAll();
  renderer.reset();
  view.reset();
  window.reset();
  if (!options.headless) SDL_Quit();
  return status;
}

}  // namespace host
