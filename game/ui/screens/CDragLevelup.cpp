#include "game/ui/screens/CDragLevelup.h"

#include "engine/base/Create.h"
#include "game/ui/common/ScreenScene.h"

engine::Scene* CDragLevelup::scene(int caller) {
  return screenScene(engine::createWith<CDragLevelup>([&](CDragLevelup& layer) {
    layer.m_caller = caller;
    return layer.init();
  }));
}
