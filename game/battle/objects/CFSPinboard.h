#pragma once
// A decorative board ("barrier_pinboard"): its picture and nothing else.

#include "game/battle/objects/CFSBaseBarrier.h"

namespace engine {
class Creator;
}

class CFSPinboard : public CFSBaseBarrier {
 public:
  static CFSPinboard* create();
  void onEnter() override;

 private:
  friend class engine::Creator;
  CFSPinboard() = default;
};
