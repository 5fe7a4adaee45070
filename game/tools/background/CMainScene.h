#pragma once
// The developer start screen: two energy orbs in an empty scene, where a touch
// or a release of the back key (or key 21) opens the pause dialog on top, so
// that the dialog can be tried outside a battle. No screen of the game opens it.

#include "engine/base/RefPtr.h"
#include "game/ui/common/CUIBase.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Scene;
}  // namespace engine

class CMainScene : public CUIBase {
 public:
  static constexpr int kPauseZOrder = 10000;
  static constexpr const char* kPauseName = "pauseUI";

  // Null when the layer or its scene cannot be made.
  static engine::Scene* scene();

  void onEnter() override;
  void onExit() override;

  // Starts a battle of the selected stage at once.
  void _menuBattle();
  // Reserved for the background tool; does nothing.
  void _menuTool() {}

  // Opens the pause dialog unless one is open already.
  void openPause();

 private:
  friend class engine::Creator;
  CMainScene();

  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touch;
  engine::RefPtr<engine::EventListenerKeyboard> m_keyboard;
  bool m_built = false;
};
