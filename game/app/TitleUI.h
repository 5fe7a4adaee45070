#pragma once
// The title: the title picture with a blinking start prompt and the title
// music. Any key or a touch starts, once: the prompt flickers, the title fades
// and two seconds later the start routing opens the next screen. Back opens
// the exit confirmation.

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Scene;
class Sprite;
}  // namespace engine

class TitleUI : public CUIBaseLayer {
 public:
  static engine::Scene* scene();
  void onEnter() override;
  void onExit() override;

  // The start routing: the opening story for a player who has not seen it,
  // the first battle while its guided level-ups are unfinished, else the
  // screen of the tutorial status (the lobby when the router opens nothing).
  void _startGame();

  bool isStarted() const { return m_started; }

 private:
  friend class engine::Creator;
  TitleUI();

  void _start();
  void _back(engine::Event* event);

  CUIListeners m_listeners;
  engine::Sprite* m_background = nullptr;
  engine::Sprite* m_prompt = nullptr;
  bool m_started = false;
};
