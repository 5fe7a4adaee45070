#pragma once
// The stage map screen. For now an empty screen that remembers who opened it
// (1 on the way back from a battle, 0 otherwise).

#include "game/ui/common/CUIBaseLayer.h"

namespace engine {
class Scene;
}

class ui_StageSelect : public CUIBaseLayer {
 public:
  static engine::Scene* scene(int caller);
  int getCaller() const { return m_caller; }

 private:
  friend class engine::Creator;
  ui_StageSelect() = default;
  int m_caller = 0;
};
