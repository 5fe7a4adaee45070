#pragma once
// A story dialogue in the battle: over a dimmed battle, talk panels slide in
// on the left or the right, each with its talker's picture and name, and the
// talk is typed out. Holding the touch, keypad enter or the controller's
// confirm speeds everything up; back, the controller's back or the skip
// button end the dialogue. The battle stays paused and runs at normal time
// scale while the dialogue is open.

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
class Event;
class LayerColor;
class Label;
class Touch;
}  // namespace engine

class CTPlot;

class _CPlotDialog : public engine::Layer {
 public:
  // One talk of the list: its kind ("left_up", "right_up", "left_un" or
  // "right_un") and its talk id.
  struct _SPlot {
    std::string m_kind;
    unsigned m_talkId = 0;
  };
  // The battle adds the dialogue to its heads-up layer under this name.
  static constexpr const char* kName = "plotUI";

  // Null when the plot table has no such plot or its talk list is empty.
  static _CPlotDialog* create(unsigned id);

  void onEnter() override;
  void onExit() override;
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onKeyPressed(engine::KeyCode key, engine::Event* event);
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
  virtual void setTouchEnble(bool on);
  void onKeyDown(int key, engine::Event* event);
  void onKeyUp(int key, engine::Event* event);

  // The panel of talk index, or null past the list or without its talk record.
  engine::Node* _createPlot(int index);
  // Moves on to talk index, or fades the dialogue out after the last.
  void plotJumpEnd(int index);
  // Runs a copy of the action on every picture, label and colour layer below the node.
  void setFadeIn(engine::Node* node, const engine::Action* action);
  // Resumes the battle and leaves; only the first call acts.
  void end();
  void _skip();

  const std::vector<_SPlot>& getTalks() const { return m_talks; }
  float getSpeed() const { return m_speed; }
  bool isEnded() const { return m_ended; }

 private:
  friend class engine::Creator;
  _CPlotDialog() = default;
  bool init(const CTPlot* plot);
  void _readTalks();
  void _addSkipButton();
  void _addKeyListeners();
  void _removeKeyListeners();
  // Starts typing the talk's text into the label.
  void _type(engine::Label* label, const std::string& text, int index);
  // The speed-up input held or let go.
  void _speedUp(bool held);
  // A key or button: confirm speeds up until let go, back ends; others go on to the battle.
  void _press(bool confirm, bool back, engine::Event* event);
  void _release(bool confirm, engine::Event* event);

  std::vector<_SPlot> m_talks;
  const CTPlot* m_plot = nullptr;
  engine::LayerColor* m_dim = nullptr;
  float m_speed = 1.f;
  float m_savedTimeScale = 1.f;
  bool m_ended = false;
  engine::RefPtr<engine::EventListenerController> m_controllerListener;
  engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
};
