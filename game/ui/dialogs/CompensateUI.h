#pragma once
// The compensation notice: what the telemetry server's compensation gave the
// profile (crystals and four kinds of battle items, each with its amount). It
// changes nothing; a touch on its button closes it. While it is open it
// swallows every touch; keys still reach the screen below.

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "game/ui/common/CUIBaseLayer.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class CompensateUI : public CUIBaseLayer {
 public:
  static constexpr int kZOrder = 100000;

  // Five zero amounts; null when it cannot be made.
  static CompensateUI* create();

  void onEnter() override;
  void onExit() override;

  // The amounts shown, set before the notice is added: [0] crystals, [1]
  // beans, [2] super water, [3] armour, [4] awake water.
  std::array<int, 5> m_compensations{};

  // The confirm button, for its tests.
  engine::Node* getButton() const { return m_button; }

 private:
  friend class engine::Creator;
  CompensateUI() = default;

  void _build();
  bool _touchBegan(engine::Touch* touch);

  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touch;
  engine::Node* m_button = nullptr;
};
