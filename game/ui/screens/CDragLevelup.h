#pragma once
// The dragon screen. For now an empty screen that remembers who opened it
// (0 from the lobby, the router or a defeat, 1 from the stage map).

#include "game/ui/common/CUIBaseLayer.h"

namespace engine {
class Scene;
}

class CDragLevelup : public CUIBaseLayer {
 public:
  static engine::Scene* scene(int caller);
  int getCaller() const { return m_caller; }

 private:
  friend class engine::Creator;
  CDragLevelup() = default;
  int m_caller = 0;
};
