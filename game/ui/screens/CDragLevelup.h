#pragma once
// The dragon screen. For now a stand-in that remembers who opened it
// (0 from the lobby, the router or a defeat, 1 from the stage map).

#include "game/ui/screens/CStandInScreen.h"

namespace engine {
class Scene;
}

class CDragLevelup : public CStandInScreen {
 public:
  static engine::Scene* scene(int caller);
  int getCaller() const { return m_caller; }

 private:
  friend class engine::Creator;
  CDragLevelup() : CStandInScreen("Dragons") {}
  int m_caller = 0;
};
