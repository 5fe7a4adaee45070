#pragma once
// The running battle as the guided level-up sees it.

#include "game/ui/dialogs/INewbieGuideBattle.h"

// Acts on the battle on the stage at each call; nothing while none is.
INewbieGuideBattle& fightGuideBattle();
