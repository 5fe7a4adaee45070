#pragma once
// Asks whether the player wants to leave the tutorial. Confirming runs the
// opener's callback (the overlay's skip, which grants the gift) and records
// the skip; cancelling, or a touch on the panel's top-right corner, closes the
// dialog. Enter or controller confirm confirms, back cancels. While it is open
// it swallows every touch and key, so nothing below reacts.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

class NewbieUIskip : public CUIBaseLayer {
 public:
  static constexpr const char* kName = "NewbieUIskip";

  // Null when it cannot be made.
  static NewbieUIskip* create(std::function<void()> confirm);

  void onEnter() override;
  void onExit() override;

  // Closes the dialog.
  void onActionOver2();

 private:
  friend class engine::Creator;
  NewbieUIskip() = default;

  void _build();
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(bool isBack, bool isConfirm, engine::Event* event);
  void _confirm();

  std::function<void()> m_confirm;
  CUIListeners m_listeners;
  engine::Node* m_panel = nullptr;
  engine::Node* m_corner = nullptr;
  engine::Node* m_pressed = nullptr;
  engine::Node* m_cancelButton = nullptr;
  engine::Node* m_confirmButton = nullptr;
  bool m_done = false;
};
