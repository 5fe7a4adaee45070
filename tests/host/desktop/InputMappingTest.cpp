/*
 * Checks how SDL's keys, controller buttons and axes are turned into the engine's numeric codes
 * and values, with no window or device opened. Input that has no engine code must give kNoCode and
 * not its SDL number, because the two numberings overlap. Axis readings become floats from -1 to
 * 1.
 */
#include "host/desktop/InputMapping.h"

#include <gtest/gtest.h>

using namespace host;

// Different inputs may share a code: Escape and Backspace both give 6, and the A and Start buttons
// both give 1023.
TEST(HostInput, KeysAndControllerButtonsBecomeTheEngineCodes) {
  struct Case {
    int got, expected;
  } cases[] = {
      {keyboardCode(SDLK_LEFT), 26},
      {keyboardCode(SDLK_RIGHT), 27},
      {keyboardCode(SDLK_UP), 28},
      {keyboardCode(SDLK_DOWN), 29},
      {keyboardCode(SDLK_ESCAPE), 6},
      {keyboardCode(SDLK_BACKSPACE), 6},
      {keyboardCode(SDLK_HOME), 21},
      {keyboardCode(SDLK_RETURN), 35},
      {keyboardCode(SDLK_KP_ENTER), 35},
      {keyboardCode(SDLK_HASH), kNoCode},  // '#' is 35 in SDL: it must not pass as Enter
      {keyboardCode(SDLK_a), kNoCode},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_DPAD_UP), 1010},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_DPAD_DOWN), 1011},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_DPAD_LEFT), 1012},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 1013},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_A), 1023},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_START), 1023},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_B), 1024},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_BACK), 1024},
      {controllerButtonCode(SDL_CONTROLLER_BUTTON_X), kNoCode},
      {controllerAxisCode(SDL_CONTROLLER_AXIS_LEFTX), 1000},
      {controllerAxisCode(SDL_CONTROLLER_AXIS_LEFTY), 1001},
      {controllerAxisCode(SDL_CONTROLLER_AXIS_RIGHTX), 1002},
      {controllerAxisCode(SDL_CONTROLLER_AXIS_RIGHTY), 1003},
      {controllerAxisCode(SDL_CONTROLLER_AXIS_TRIGGERLEFT), kNoCode},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(HostInput, AxesAreScaledAndVerticalOnesPointUp) {
  // SDL's range is lopsided, yet both ends must reach 1 or -1: dividing -32768 by 32767 would give
  // about -1.00003, more than EXPECT_FLOAT_EQ lets pass.
  EXPECT_FLOAT_EQ(controllerAxisValue(SDL_CONTROLLER_AXIS_LEFTX, 32767), 1.f);
  EXPECT_FLOAT_EQ(controllerAxisValue(SDL_CONTROLLER_AXIS_LEFTX, -32768), -1.f);
  EXPECT_FLOAT_EQ(controllerAxisValue(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1.f);  // pushed up
  EXPECT_FLOAT_EQ(controllerAxisValue(SDL_CONTROLLER_AXIS_RIGHTY, 32767), -1.f);
  EXPECT_TRUE(isFullscreenToggle(SDLK_F11, KMOD_NONE));
  // Return toggles only with Alt held, since alone it is the Enter key, code 35.
  EXPECT_TRUE(isFullscreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_FALSE(isFullscreenToggle(SDLK_RETURN, KMOD_NONE));
}
