#pragma once
// The lobby, the hub of the front end. For now a stand-in.

#include "game/ui/screens/CStandInScreen.h"

namespace engine {
class Scene;
}

class CLobby : public CStandInScreen {
 public:
  static engine::Scene* scene();

 private:
  friend class engine::Creator;
  CLobby() : CStandInScreen("Lobby") {}
};
