/*
 * Hands a finished scene to the director; the two timed variants wrap it in a transition first and
 * share replaceRunningScene, so a transition that comes back null returns false and leaves the
 * running scene alone.
 */
#include "game/app/SceneChange.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "game/battle/scene/CFightScene.h"

bool replaceRunningScene(engine::Scene* scene) {
  if (!scene) return false;
  engine::Director::instance()->replaceScene(scene);
  return true;
}

bool fadeToScene(engine::Scene* scene, float seconds) {
  return replaceRunningScene(engine::TransitionFade::create(seconds, scene));
}

bool progressToScene(engine::Scene* scene, float seconds) {
  return replaceRunningScene(engine::TransitionProgressInOut::create(seconds, scene));
}

engine::Scene* createBattleScene() { return CFightScene::scene(); }
