#pragma once
// SDL's keys, controller buttons and axes as the engine's key codes.
// Keyboard: arrows 26 left, 27 right, 28 up, 29 down; Escape and Backspace 6
// (back); Home 21; Enter and keypad Enter 35. Controller: d-pad 1010 up, 1011 down,
// 1012 left, 1013 right; A and Start 1023 (confirm); B and Back 1024 (back);
// axes 1000/1001 the left stick x/y, 1002/1003 the right stick x/y.

#include <SDL.h>

namespace host {

constexpr int kNoCode = -1;

int keyboardCode(SDL_Keycode key);
int controllerButtonCode(Uint8 button);
int controllerAxisCode(Uint8 axis);
// SDL's axis value as -1..1, y up (SDL's y grows downwards).
float controllerAxisValue(Uint8 axis, Sint16 value);
// Whether the key toggles fullscreen (F11, or Enter with Alt held).
bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers);

}  // namespace host
