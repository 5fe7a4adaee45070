#pragma once
// A dialog still to be built, shown as a dim panel with one line saying what
// it holds and its keys, so that every way through the game can be played:
// Enter or controller confirm, Escape or controller back, and L each close
// the dialog and run the action given for them (a key without one does
// nothing). Its keys run before the battle's.

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCodes.h"
#include "game/ui/common/CUIBaseLayer.h"

class CStandInDialog : public CUIBaseLayer {
 public:
  void onEnter() override;
  void onExit() override;

  const std::string& getLine() const { return m_line; }

 protected:
  CStandInDialog() = default;
  // The line shown and the actions of the three keys.
  void setUp(std::string line, std::function<void()> confirm, std::function<void()> back,
             std::function<void()> levelUp = {});

 private:
  // Closes the dialog, then runs the action.
  void _choose(const std::function<void()>& action);
  void _key(engine::KeyCode key, engine::Event* event);
  void _button(int key, engine::Event* event);
  void _build();

  std::string m_line;
  std::function<void()> m_confirm, m_back, m_levelUp;
  engine::RefPtr<engine::EventListenerKeyboard> m_keys;
  engine::RefPtr<engine::EventListenerController> m_buttons;
  bool m_built = false;
};
