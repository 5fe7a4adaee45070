#pragma once
// The settings dialog over the lobby: music and sound effects switched on and
// off together, the vibration and story-dialogue switches (not drawn, yet
// answering touches), the help pages and the customer-service text. Each
// switch changes its picture, the running sound or vibration, and the saved
// setting at once. Up and down move the focus between the music and help
// rows, Enter acts on the focused row, back closes.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class CSettingUI : public CUIBaseLayer {
 public:
  static constexpr int kHelpZOrder = 10;

  // The callback is kept for the dialog's lifetime; the opener adds the dialog.
  static CSettingUI* create(std::function<void()> callback);

  void onEnter() override;
  void onExit() override;

  enum Switch { MUSIC, VIBRATION, STORY, SWITCH_COUNT };
  void toggle(Switch which);
  // Opens the help pages over the dialog.
  void openHelp();

  // What the dialog shows, for its tests.
  engine::Sprite* getSwitch(Switch which) const { return m_switches[which]; }
  engine::Node* getFocusedRow() const { return m_focused; }
  engine::Node* getPanel() const { return m_panel; }

 private:
  friend class engine::Creator;
  CSettingUI() = default;

  void _build();
  void _showSwitches();
  void _focus(engine::Node* row);
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(int key, engine::Event* event);
  void _close();

  std::function<void()> m_callback;
  CUIListeners m_listeners;
  bool m_musicOff = false;
  bool m_vibrate = false;  // the stored vibration flag, which is also the engine's mute flag
  bool m_storyOn = true;
  int m_pressed = -1;  // the switch a touch went down on
  engine::Node* m_focused = nullptr;
  engine::Node* m_musicRow = nullptr;
  engine::Node* m_helpRow = nullptr;
  engine::Node* m_panel = nullptr;
  engine::Sprite* m_cancel = nullptr;
  engine::Sprite* m_helpButton = nullptr;
  engine::Sprite* m_switches[SWITCH_COUNT] = {};
};
