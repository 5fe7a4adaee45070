#pragma once
// The stage map screen. For now a stand-in that remembers who opened it
// (1 on the way back from a battle, 0 otherwise).

#include "game/ui/screens/CStandInScreen.h"

namespace engine {
class Scene;
}

class ui_StageSelect : public CStandInScreen {
 public:
  static engine::Scene* scene(int caller);
  int getCaller() const { return m_caller; }

 private:
  friend class engine::Creator;
  ui_StageSelect() : CStandInScreen("Stage map") {}
  int m_caller = 0;
};
