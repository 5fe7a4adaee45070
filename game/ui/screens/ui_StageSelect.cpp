#include "game/ui/screens/ui_StageSelect.h"

#include "game/ui/common/ScreenScene.h"

engine::Scene* ui_StageSelect::scene(int caller) {
  auto* layer = new ui_StageSelect();
  layer->m_caller = caller;
  return createScreenScene(layer);
}
