#pragma once
// Hands SDL's input events to the engine: keys and controller buttons as the
// engine's codes, the mouse and touch fingers as touches in design units,
// controllers opened and closed as they are plugged in and out.

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/input/Controller.h"

namespace host {

class Window;

class SdlInput {
 public:
  // Adds the mappings of a gamecontrollerdb.txt in the writable folder when the user has one.
  void loadControllerMappings();
  // True when the event was input (and has been dispatched).
  bool handle(const SDL_Event& event, const Window* window);
  void closeAll();

 private:
  void touch(int phase, int id, float pixelX, float pixelY);
  void controllerAdded(int deviceIndex);
  void controllerRemoved(SDL_JoystickID id);

  struct Pad {
    SDL_GameController* handle = nullptr;
    std::unique_ptr<engine::Controller> controller;
  };
  std::map<SDL_JoystickID, Pad> m_pads;
  bool m_mouseDown = false;
};

}  // namespace host
