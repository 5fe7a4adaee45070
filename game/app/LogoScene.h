#pragma once
// The first scene the application runs: it hands over to the title at once,
// before it is ever drawn.

#include "game/ui/common/CUIBaseLayer.h"

namespace engine {
class Scene;
}

class LogoScene : public CUIBaseLayer {
 public:
  static engine::Scene* scene();
  void onEnter() override;

  // Replaces the running scene with the title (nothing when it cannot be made).
  void _startGame();

 private:
  friend class engine::Creator;
  LogoScene() = default;
};
