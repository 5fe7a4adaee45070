#include "game/ui/screens/CSkillUI.h"

#include "engine/base/Create.h"
#include "game/ui/common/ScreenScene.h"

engine::Scene* CSkillUI::scene(int caller) {
  return screenScene(engine::createWith<CSkillUI>([&](CSkillUI& layer) {
    layer.m_caller = caller;
    return layer.init();
  }));
}
