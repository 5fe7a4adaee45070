// Leaving the battle for the screens it returns to.

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "game/app/ScreenFlow.h"
#include "game/battle/scene/CFightScene.h"

namespace {

constexpr float kBackFade = 0.3f;

// Replaces the running scene through a fade of 0.3 seconds. When the transition can't be created
// nothing is replaced, and the battle stays on screen.
void fadeTo(engine::Scene* scene) {
  if (engine::Scene* fade = engine::TransitionFade::create(kBackFade, scene))
    engine::Director::instance()->replaceScene(fade);
}

}  // namespace

void CFightScene::_menuBack() { fadeTo(screenFlow().createStageMap(1)); }

void CFightScene::_levelUpBack() { fadeTo(screenFlow().createDragonScreen(0)); }
