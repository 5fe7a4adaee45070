#pragma once
// The skill screen. For now a stand-in that remembers who opened it
// (0 from the lobby or the router, 1 from the stage map).

#include "game/ui/screens/CStandInScreen.h"

namespace engine {
class Scene;
}

class CSkillUI : public CStandInScreen {
 public:
  static engine::Scene* scene(int caller);
  int getCaller() const { return m_caller; }

 private:
  friend class engine::Creator;
  CSkillUI() : CStandInScreen("Skills") {}
  int m_caller = 0;
};
