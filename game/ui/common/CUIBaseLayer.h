#pragma once
// The base of the game's screens and dialogs.

#include "game/ui/common/CUIBase.h"

class CUIBaseLayer : public CUIBase {
 protected:
  CUIBaseLayer() = default;
};
