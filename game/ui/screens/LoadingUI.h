#pragma once
// The loading screen between the stage map and a battle: a dim layer, the
// loading picture and one random tip; after the configured loading time it
// fades into the battle of the profile's selected stage.

#include "game/ui/common/CUIBaseLayer.h"

namespace engine {
class Scene;
}

class CUILabel;

class LoadingUI : public CUIBaseLayer {
 public:
  static engine::Scene* scene();

  void onEnter() override;
  // Fades into a new battle; without one, back to the stage map.
  void enterScene(float dt);

  // The tip number shown for a table of n tips: 1 to n - 1 from the random
  // number, 1 for a single tip, 0 (no tip) for none.
  static int chooseTip(int n, long random);

  CUILabel* getTipLabel() const { return m_tipLabel; }

 private:
  friend class engine::Creator;
  LoadingUI() = default;

  CUILabel* m_tipLabel = nullptr;
  bool m_built = false;
};
