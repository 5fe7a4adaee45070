#include "game/ui/tutorial/CNewbiUI.h"

#include "engine/base/Create.h"

CNewbiUI* CNewbiUI::create() { return engine::create<CNewbiUI>(); }
