/*
 * Pure lookup tables from SDL's input constants to the numbers the engine's events carry, plus the
 * scaling of stick values. Inputs without an entry give kNoCode, which SdlInput takes as a sign to
 * dispatch nothing.
 */
#include "host/desktop/InputMapping.h"

#include <algorithm>

namespace host {

int keyboardCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return 26;
    case SDLK_RIGHT: return 27;
    case SDLK_UP: return 28;
    case SDLK_DOWN: return 29;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return 6;
    case SDLK_HOME: return 21;  // the developer menu opens the pause dialog on it
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 35;
    case SDLK_l: return 124;
    default: return kNoCode;
  }
}

int controllerButtonCode(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 1010;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 1011;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 1012;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 1013;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_START: return 1023;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return 1024;
    default: return kNoCode;
  }
}

int controllerAxisCode(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return 1000;
    case SDL_CONTROLLER_AXIS_LEFTY: return 1001;
    case SDL_CONTROLLER_AXIS_RIGHTX: return 1002;
    case SDL_CONTROLLER_AXIS_RIGHTY: return 1003;
    default: return kNoCode;
  }
}

float controllerAxisValue(Uint8 axis, Sint16 value) {
  // SDL's range is lopsided: -32768 / 32767 falls just below -1, so it is clamped. A stick pushed
  // fully up reads -32768, becomes -1 and is returned as 1.
  float v = std::max(-1.f, static_cast<float>(value) / 32767.f);
  bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
  return vertical ? -v : v;
}

bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers) {
  // KMOD_ALT covers both Alt keys. runHost asks this before passing a key press on, so Alt+Enter
  // is not also sent as code 35.
  return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT));
}

}  // namespace host
