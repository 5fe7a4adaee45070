#pragma once
// The opening story. For now a stand-in that ends as soon as it enters: the
// story is marked seen and the game goes on as after the story's end.

#include "game/ui/common/CUIBaseLayer.h"

namespace engine {
class Scene;
}

class CNewbieStory : public CUIBaseLayer {
 public:
  static engine::Scene* scene();
  void onEnter() override;

  // Ends the story: marks it seen and saves the profile, then opens the first
  // battle while its guided level-ups are unfinished, else the screen the
  // tutorial router picks, else the lobby.
  void _clear();

 private:
  friend class engine::Creator;
  CNewbieStory() = default;
  bool m_cleared = false;
};
