#include "game/ui/screens/CDragLevelup.h"

#include "game/ui/common/ScreenScene.h"

engine::Scene* CDragLevelup::scene(int caller) {
  auto* layer = new CDragLevelup();
  layer->m_caller = caller;
  return createScreenScene(layer);
}
