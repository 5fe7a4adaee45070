#pragma once
// A battle with no level, running on a freshly reset director with one frame
// stepped, on a profile with every dragon level unlocked: what the battle
// benchmarks fill with their own objects.

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/User.h"

inline CFightScene* runEmptyBattle(float frame) {
  engine::Director* director = engine::Director::instance();
  director->reset();
  setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
  CUser::instance()->initLevelupAllEnd();
  CUser::instance()->setselectStageID(0);
  CFightScene* battle = CFightScene::create(nullptr, false);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(battle);
  director->runWithScene(scene);
  director->mainLoopStep(frame);
  return battle;
}
