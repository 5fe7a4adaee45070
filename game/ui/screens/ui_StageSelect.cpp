#include "game/ui/screens/ui_StageSelect.h"

#include "engine/base/Create.h"
#include "game/ui/common/ScreenScene.h"

engine::Scene* ui_StageSelect::scene(int caller) {
  return screenScene(engine::createWith<ui_StageSelect>([&](ui_StageSelect& layer) {
    layer.m_caller = caller;
    return layer.init();
  }));
}
