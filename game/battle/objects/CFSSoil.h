#pragma once
// A piece of ground ("barrier_soil"): its picture, which takes the touches
// that begin on it so that they reach nothing behind it.

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
class Event;
class Touch;
}

class CFSSoil : public CFSBaseBarrier {
 public:
  // Tag of the picture.
  static constexpr int kPictureTag = 11061445;

  static CFSSoil* create();
  void onEnter() override;
  void onExit() override;
  // Claims (and swallows) a touch that begins on the picture.
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

 private:
  friend class engine::Creator;
  CFSSoil() = default;

  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
};
