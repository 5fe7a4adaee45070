#pragma once
// Key codes as the host delivers them. Keyboard keys the game reads have
// fixed values; other keys arrive with other values. Game-controller buttons
// and axes have values of their own, from 1000 on.

namespace engine {

enum class KeyCode : int {
  KEY_NONE = 0,
  KEY_BACK = 6,
  KEY_HOME = 21,
  KEY_LEFT_ARROW = 26,
  KEY_RIGHT_ARROW = 27,
  KEY_UP_ARROW = 28,
  KEY_DOWN_ARROW = 29,
  KEY_KP_ENTER = 35,
  KEY_L = 124,
};

namespace ControllerKey {
constexpr int JOYSTICK_LEFT_X = 1000;   // horizontal
constexpr int JOYSTICK_LEFT_Y = 1001;   // vertical
constexpr int JOYSTICK_RIGHT_X = 1002;  // horizontal
constexpr int JOYSTICK_RIGHT_Y = 1003;  // vertical
constexpr int BUTTON_DPAD_UP = 1010;
constexpr int BUTTON_DPAD_DOWN = 1011;
constexpr int BUTTON_DPAD_LEFT = 1012;
constexpr int BUTTON_DPAD_RIGHT = 1013;
constexpr int BUTTON_CONFIRM = 1023;
constexpr int BUTTON_BACK = 1024;
}  // namespace ControllerKey

}  // namespace engine
