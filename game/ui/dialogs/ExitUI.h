#pragma once
// The confirmation of leaving the game (from the title and the lobby) or of
// returning to the lobby (from the pause dialog). Confirming to leave sends
// the telemetry logout and leaves through the profile's exit; confirming to
// return fades to a new lobby; cancelling closes the dialog. While it is open
// it swallows every touch and stops every key event, so nothing below reacts.

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

class ExitUI : public CUIBaseLayer {
 public:
  // Openers add it at (0, 0), z kZOrder, named kName.
  static constexpr int kZOrder = 200000;
  static constexpr const char* kName = "ExitUI";

  // In the leave-the-game meaning; null when it cannot be made.
  static ExitUI* create();

  void onEnter() override;
  void onExit() override;

  // True: confirms leaving the game; false: returning to the lobby. Set
  // before the dialog is added.
  bool m_isExitGame = true;

 private:
  friend class engine::Creator;
  ExitUI() = default;

  void _build();
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(bool isBack, bool isConfirm, engine::Event* event);
  void _cancel(bool byKey);
  void _confirm(bool byKey);

  CUIListeners m_listeners;
  engine::Node* m_cancelButton = nullptr;
  engine::Node* m_confirmButton = nullptr;
  engine::Node* m_pressed = nullptr;
  bool m_confirmed = false;  // the game is on its way out: nothing more is answered
};

// Opens the dialog (leave-the-game meaning) on the parent, or finds the one
// already open there; null when it cannot be made.
ExitUI* openExitUI(engine::Node* parent);
