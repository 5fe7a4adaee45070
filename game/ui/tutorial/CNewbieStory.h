#pragma once
// The opening story: the story text scrolls up through a window over the world
// picture for 75 s. Enter or controller confirm held runs it four times as
// fast; back skips it; a touch leaves it. However it ends, the story is marked
// seen and the game goes on into the guided first battle, the screen the
// tutorial router picks, or the lobby.

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Scene;
}  // namespace engine

class CNewbieStory : public CUIBaseLayer {
 public:
  static constexpr float kCrawlSeconds = 75.f;
  static constexpr float kEndPause = 2.f;
  static constexpr float kFastTimeScale = 4.f;

  static engine::Scene* scene();
  void onEnter() override;
  void onExit() override;

  // Ends the story: marks it seen and saves the profile, then opens the first
  // battle while its guided level-ups are unfinished, else the screen the
  // tutorial router picks, else the lobby. Only the first call counts.
  void _clear();
  // _clear, recorded as a skip of the story.
  void _skip();

  // The typing speed factor of the story's dialogues: the plot table's
  // "speed_redouble" while fast-forwarding, else 1.
  float getSpeedRedouble() const { return m_speedRedouble; }

 private:
  friend class engine::Creator;
  CNewbieStory() = default;

  void _build();
  void _fastForward(bool on);
  void _key(bool isBack, bool isFast, bool pressed, engine::Event* event);

  CUIListeners m_listeners;
  float m_speedRedouble = 1.f;
  bool m_cleared = false;
};
