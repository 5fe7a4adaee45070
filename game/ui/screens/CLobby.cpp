#include "game/ui/screens/CLobby.h"

#include "engine/base/Create.h"
#include "game/ui/common/ScreenScene.h"

engine::Scene* CLobby::scene() { return screenScene(engine::create<CLobby>()); }
