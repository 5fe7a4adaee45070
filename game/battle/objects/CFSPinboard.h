#pragma once
// A decorative board ("barrier_pinboard"): its picture and nothing else.

#include "game/battle/objects/CFSBaseBarrier.h"

class CFSPinboard : public CFSBaseBarrier {
 public:
  static CFSPinboard* create();
  void onEnter() override;

 private:
  CFSPinboard() = default;
};
