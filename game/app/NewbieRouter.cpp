#include "game/app/NewbieRouter.h"

bool newbieUI(bool) { return false; }
