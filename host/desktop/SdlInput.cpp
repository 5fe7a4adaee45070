/*
 * Translates SDL events into the engine's own: keys and controller changes go to the event
 * dispatcher, the mouse and fingers become touches, and typed text goes to the active text input.
 * Controllers are kept in a map by SDL's instance id, from the added event to the removed one, and
 * the button and axis events look them up there. Everything goes through the global director, so
 * closeAll is called once the loop has ended but before SDL shuts down.
 */
#include "host/desktop/SdlInput.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "engine/ui/TextInput.h"
#include "host/desktop/InputMapping.h"
#include "host/desktop/Window.h"

namespace host {

namespace {
constexpr int kMouseTouchId = 0;
// The mouse holds touch id 0 and fingers start at 1, so a finger and the mouse cannot be taken for
// the same touch.
constexpr int kFingerTouchBase = 1;
enum Phase { kBegan, kMoved, kEnded };
}  // namespace

// Needs SDL started and the writable folder already set. A missing or unreadable file is normal
// and leaves SDL's own mappings in use.
void SdlInput::loadControllerMappings() {
  std::string path = engine::FileUtils::instance().getWritablePath() + "gamecontrollerdb.txt";
  // Read by us, so only a regular file of bounded size reaches SDL.
  std::vector<uint8_t> text;
  if (engine::readRegularFile(path, engine::kStateFileLimit, text) != engine::FileRead::Read) return;
  SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  // The 1 tells SDL to free the stream after reading. The bytes stay ours and live until the
  // function returns. An empty file gives no stream, so -1 is logged.
  int added = memory ? SDL_GameControllerAddMappingsFromRW(memory, 1) : -1;
  engine::log("APP", "controller mappings from %s: %d", path.c_str(), added);
}

// Takes drawable pixels and converts them to design units before the touch tracker sees them;
// callers do the scaling from window units.
void SdlInput::touch(int phase, int id, float pixelX, float pixelY) {
  engine::Director* d = engine::Director::instance();
  engine::Vec2 p = d->convertFrameToDesign(engine::Vec2(pixelX, pixelY));
  engine::TouchInput& touches = d->getTouchInput();
  if (phase == kBegan) touches.began(d->getEventDispatcher(), id, p);
  if (phase == kMoved) touches.moved(d->getEventDispatcher(), id, p);
  if (phase == kEnded) touches.ended(d->getEventDispatcher(), id, p);
}

// The added event carries a device index, while later events carry the instance id, so the device
// has to be opened to learn the key for the map.
void SdlInput::controllerAdded(int deviceIndex) {
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  // Opening a device that is already open returns the same handle with a raised reference count;
  // this close undoes just that and leaves the first entry working.
  if (m_pads.count(id)) {
    SDL_GameControllerClose(handle);
    return;
  }
  const char* name = SDL_GameControllerName(handle);
  Pad& pad = m_pads[id];
  pad.handle = handle;
  pad.controller = std::make_unique<engine::Controller>(static_cast<int>(id), name ? name : "controller");
  engine::EventController event(engine::EventController::ControllerEventType::CONNECTION, pad.controller.get(), 0);
  event.setConnectStatus(true);
  engine::Director::instance()->getEventDispatcher()->dispatchEvent(&event);
}

// Listeners are told while the controller object still exists, because the event carries a bare
// pointer to it. Only then is the handle closed and the entry erased.
void SdlInput::controllerRemoved(SDL_JoystickID id) {
  auto it = m_pads.find(id);
  if (it == m_pads.end()) return;
  engine::EventController event(engine::EventController::ControllerEventType::CONNECTION,
                                it->second.controller.get(), 0);
  event.setConnectStatus(false);
  engine::Director::instance()->getEventDispatcher()->dispatchEvent(&event);
  SDL_GameControllerClose(it->second.handle);
  m_pads.erase(it);
}

// Closes the handles without sending disconnect events: the director has already ended when
// runHost calls this.
void SdlInput::closeAll() {
  for (auto& [id, pad] : m_pads) SDL_GameControllerClose(pad.handle);
  m_pads.clear();
}

// Returns true for each event type it knows, even if the event is then dropped, and false for the
// rest.
bool SdlInput::handle(const SDL_Event& e, const Window* window) {
  engine::EventDispatcher* dispatcher = engine::Director::instance()->getEventDispatcher();
  int ww = 1, wh = 1, dw = 1, dh = 1;
  if (window) {
    window->windowSize(&ww, &wh);
    window->drawableSize(&dw, &dh);
  }
  // Mouse positions are in window units; the frame is in drawable pixels (HiDPI).
  float sx = ww > 0 ? static_cast<float>(dw) / ww : 1.f, sy = wh > 0 ? static_cast<float>(dh) / wh : 1.f;
  switch (e.type) {
    case SDL_TEXTINPUT:
      engine::ui::TextInput::instance().insertText(e.text.text);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // While an edit box is being edited, backspace and return belong to its text.
      engine::ui::TextInput& text = engine::ui::TextInput::instance();
      // This stands before the repeat check so that holding backspace keeps deleting. Without an
      // active edit box the same key goes on as the back code.
      if (text.isActive() && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) {
        text.deleteBackward();
        return true;
      }
      if (text.isActive() && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_RETURN) {
        text.finish();
        return true;
      }
      // The game sees one press and one release per key, however long it is held.
      if (e.key.repeat) return true;
      int code = keyboardCode(e.key.keysym.sym);
      if (code == kNoCode) return true;
      engine::EventKeyboard event(static_cast<engine::KeyCode>(code), e.type == SDL_KEYDOWN);
      dispatcher->dispatchEvent(&event);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a finger as a mouse; dropping those copies keeps one finger from
      // arriving as two touches.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return true;
      m_mouseDown = true;
      touch(kBegan, kMouseTouchId, e.button.x * sx, e.button.y * sy);
      return true;
    case SDL_MOUSEMOTION:
      // Movement counts only during a drag that began with a left press, since a touch has no
      // hover.
      if (m_mouseDown && e.motion.which != SDL_TOUCH_MOUSEID) touch(kMoved, kMouseTouchId, e.motion.x * sx, e.motion.y * sy);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !m_mouseDown || e.button.which == SDL_TOUCH_MOUSEID) return true;
      m_mouseDown = false;
      touch(kEnded, kMouseTouchId, e.button.x * sx, e.button.y * sy);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int phase = e.type == SDL_FINGERDOWN ? kBegan : e.type == SDL_FINGERMOTION ? kMoved : kEnded;
      // Finger positions run from 0 to 1 across the window, so they are multiplied by the drawable
      // size and not by sx and sy. The mask bounds the touch id to 1 to 65536.
      touch(phase, kFingerTouchBase + static_cast<int>(e.tfinger.fingerId & 0xFFFF), e.tfinger.x * dw,
            e.tfinger.y * dh);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      controllerAdded(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      controllerRemoved(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = m_pads.find(e.cbutton.which);
      int code = controllerButtonCode(e.cbutton.button);
      if (it == m_pads.end() || code == kNoCode) return true;
      bool pressed = e.type == SDL_CONTROLLERBUTTONDOWN;
      // The controller's stored state is updated before the event goes out, so a listener that
      // reads the controller sees the new value.
      it->second.controller->setKeyStatus(code, {pressed, pressed ? 1.f : 0.f, false});
      engine::EventController event(engine::EventController::ControllerEventType::BUTTON_STATUS_CHANGED,
                                    it->second.controller.get(), code);
      dispatcher->dispatchEvent(&event);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = m_pads.find(e.caxis.which);
      int code = controllerAxisCode(e.caxis.axis);
      if (it == m_pads.end() || code == kNoCode) return true;
      float value = controllerAxisValue(e.caxis.axis, e.caxis.value);
      // An axis counts as pressed whenever it is off centre. The flipped zero of a vertical axis
      // is -0, which still compares equal to 0, so a centred stick is not pressed.
      it->second.controller->setKeyStatus(code, {value != 0.f, value, true});
      engine::EventController event(engine::EventController::ControllerEventType::AXIS_STATUS_CHANGED,
                                    it->second.controller.get(), code);
      dispatcher->dispatchEvent(&event);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace host
