/*
 * Runs the engine without a window and feeds it input by hand. Construction resets the shared
 * engine singletons and points them at this world's renderer and folders; destruction undoes that,
 * so two worlds must not overlap in time. Time passes only through step, which every other
 * stepping method ends in. Input is dispatched immediately, without stepping a frame.
 */
#include "tests/support/world/HeadlessWorld.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/DirectorRendering.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/SpriteFrameCache.h"

namespace testing_support {

namespace {
// Forty frames make one second.
constexpr float kGameFrameInterval = 0.025f;
}

HeadlessWorld::HeadlessWorld() : HeadlessWorld(std::string()) {}

// The initializer of m_contentDir reads m_ownContent, so the header must keep declaring the folder
// before the string.
HeadlessWorld::HeadlessWorld(const std::string& contentDir)
    : m_renderer(std::make_unique<engine::HeadlessRenderer>()),
      m_contentDir(contentDir.empty() ? m_ownContent.path() : contentDir) {
  boot();
}

// Pictures and sheets loaded by an earlier world came from its content folder.
static void forgetLoadedPictures() {
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
}

void HeadlessWorld::boot() {
  // What an earlier world left behind is cleared before the new renderer, interval and folders are
  // set.
  engine::Director::instance()->reset();
  forgetLoadedPictures();
  engine::attachRendererToDirector(m_renderer.get());
  engine::Director::instance()->setAnimationInterval(kGameFrameInterval);
  engine::FileUtils& files = engine::FileUtils::instance();
  files.reset();
  files.setContentRoot(m_contentDir);
  files.setWritablePath(m_writable.path());
}

HeadlessWorld::~HeadlessWorld() {
  // The director must let go of the renderer here, because m_renderer is destroyed right after
  // this body.
  engine::attachRendererToDirector(nullptr);
  engine::Director::instance()->reset();
  // Objects still waiting in the pool are released now and do not carry over into the next world.
  engine::AutoreleasePool::instance().clear();
  forgetLoadedPictures();
  engine::FileUtils::instance().reset();
}

engine::Director* HeadlessWorld::director() const { return engine::Director::instance(); }

std::string HeadlessWorld::writeContent(const std::string& relative, const std::string& bytes) const {
  return m_ownContent.write(relative, bytes);
}

std::string HeadlessWorld::writePicture(const std::string& relative, int w, int h) const {
  engine::Image image;
  image.width = w;
  image.height = h;
  // Four bytes per pixel, all 255: a 2 x 3 picture takes 24 bytes. The factors are widened first
  // so that the product is not computed in int.
  image.rgba.assign(size_t(w) * size_t(h) * 4, 255);
  // Writing an empty file first yields the full path, which savePng then fills.
  const std::string path = writeContent(relative, "");
  image.savePng(path);
  return path;
}

void HeadlessWorld::run(engine::Scene* scene) {
  // Only the first scene can start the director; later ones replace the one running.
  if (director()->getRunningScene())
    director()->replaceScene(scene);
  else
    director()->runWithScene(scene);
  step(1);
}

float HeadlessWorld::frameInterval() const { return director()->getAnimationInterval(); }

void HeadlessWorld::step(int frames) {
  for (int i = 0; i < frames; ++i) director()->mainLoopStep(frameInterval());
}

void HeadlessWorld::stepSeconds(float seconds) {
  // Rounds up to whole frames: 0.06 s is 2.4 intervals and gives 3 frames. The small deduction
  // keeps a float error from adding a frame when the time is an exact multiple, such as 0.1 s for
  // 4 frames. Zero seconds steps nothing.
  step(static_cast<int>(std::ceil(seconds / frameInterval() - 1e-4f)));
}

void HeadlessWorld::keyDown(engine::KeyCode key) {
  engine::EventKeyboard event(key, true);
  director()->getEventDispatcher()->dispatchEvent(&event);
}

void HeadlessWorld::keyUp(engine::KeyCode key) {
  engine::EventKeyboard event(key, false);
  director()->getEventDispatcher()->dispatchEvent(&event);
}

void HeadlessWorld::pressKey(engine::KeyCode key) {
  keyDown(key);
  keyUp(key);
}

void HeadlessWorld::controllerConnect() {
  if (m_controllerConnected) return;
  // Set before dispatching, so a listener that sends controller input in turn does not connect a
  // second time.
  m_controllerConnected = true;
  engine::EventController event(engine::EventController::ControllerEventType::CONNECTION, &m_controller, 0);
  event.setConnectStatus(true);
  director()->getEventDispatcher()->dispatchEvent(&event);
}

void HeadlessWorld::sendControllerButton(int key, bool pressed) {
  controllerConnect();
  // The controller's state is updated before the event goes out, so a listener that reads it sees
  // the new value.
  m_controller.setKeyStatus(key, {pressed, pressed ? 1.f : 0.f, false});
  engine::EventController event(engine::EventController::ControllerEventType::BUTTON_STATUS_CHANGED, &m_controller,
                                key);
  director()->getEventDispatcher()->dispatchEvent(&event);
}

void HeadlessWorld::controllerKeyDown(int key) { sendControllerButton(key, true); }

void HeadlessWorld::controllerKeyUp(int key) { sendControllerButton(key, false); }

// A repeat leaves the stored key state as it was; only the event is sent.
void HeadlessWorld::controllerKeyRepeat(int key) {
  controllerConnect();
  engine::EventController event(engine::EventController::ControllerEventType::BUTTON_REPEAT, &m_controller, key);
  director()->getEventDispatcher()->dispatchEvent(&event);
}

void HeadlessWorld::controllerAxis(int axis, float value) {
  controllerConnect();
  // Any value other than exactly zero counts as pressed, so 0.1 and -1 both do.
  m_controller.setKeyStatus(axis, {value != 0.f, value, true});
  engine::EventController event(engine::EventController::ControllerEventType::AXIS_STATUS_CHANGED, &m_controller,
                                axis);
  director()->getEventDispatcher()->dispatchEvent(&event);
}

// The id ties a touch together: moving, ending or cancelling it takes the id it began with.
void HeadlessWorld::touchBegan(int id, const engine::Vec2& point) {
  director()->getTouchInput().began(director()->getEventDispatcher(), id, point);
}

void HeadlessWorld::touchMoved(int id, const engine::Vec2& point) {
  director()->getTouchInput().moved(director()->getEventDispatcher(), id, point);
}

void HeadlessWorld::touchEnded(int id, const engine::Vec2& point) {
  director()->getTouchInput().ended(director()->getEventDispatcher(), id, point);
}

void HeadlessWorld::touchCancelled(int id, const engine::Vec2& point) {
  director()->getTouchInput().cancelled(director()->getEventDispatcher(), id, point);
}

// No frame passes between the two events, so code that needs time under the finger should be
// tested with separate calls and a step between.
void HeadlessWorld::tap(const engine::Vec2& point, int id) {
  touchBegan(id, point);
  touchEnded(id, point);
}

}  // namespace testing_support
