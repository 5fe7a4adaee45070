#pragma once
// The pause dialog over a paused battle: continue, the shop, back (to the
// stage map, or by touch after the return-to-lobby confirmation) and exit (after
// the leave-the-game confirmation), one column navigated by touch, the up and
// down keys and the controller. The battle pauses itself before opening it and
// resumes through the continue callback. While it is open no touch and no key
// reaches the battle; when it leaves the stage the dragon's key steering stops,
// so a direction held when the pause began does not drift the dragon on.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class CGamepauseUI : public CUIBaseLayer {
 public:
  // The four actions, top to bottom: the order of the focus ring.
  enum Button { CONTINUE, SHOP, BACK, EXIT, BUTTON_COUNT };

  // resume: run by continue and by the back key (may be empty); second: kept
  // for the dialog's lifetime, never run. The content is built on entering.
  static CGamepauseUI* create(std::function<void()> resume, std::function<void()> second);

  void onEnter() override;
  void onExit() override;

  engine::Sprite* getButton(Button button) const { return m_buttons[button]; }
  engine::Sprite* getFocused() const { return m_focused; }

 private:
  friend class engine::Creator;
  CGamepauseUI() = default;

  void _build();
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  // A key of either device by its role.
  enum class Role { NONE, CONFIRM, UP, DOWN, BACK };
  void _key(Role role, engine::Event* event);
  void _moveFocus(int step);
  void _act(Button button, bool byTouch);
  void _continue();
  void _openShop();
  void _openExit(bool exitGame);
  void _toStageMap();

  CUIListeners m_listeners;
  std::function<void()> m_resume, m_second;
  engine::Sprite* m_close = nullptr;
  engine::Sprite* m_buttons[BUTTON_COUNT] = {};
  engine::Sprite* m_focused = nullptr;
  bool m_leaving = false;  // a new scene was asked for: nothing more is answered
};
