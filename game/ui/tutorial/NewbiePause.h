#pragma once
// The tutorial pause: how long the overlay waits between its talk lines and
// before its highlights. 4 s when the program starts, 0.2 s while the speed
// button is held and 1.5 s from its first release on, for the rest of the run.

#include "game/data/Singleton.h"

class CNewbiePause : public CSingleton<CNewbiePause> {
 public:
  static constexpr float kStart = 4.f, kHeld = 0.2f, kReleased = 1.5f;
  float m_seconds = kStart;
};
