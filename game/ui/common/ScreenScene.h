#pragma once
// A screen's layer, made with the engine's create helper, in a fresh scene of its own.

#include "engine/scene/Scene.h"

// Null when there is no layer (its creation failed) or no scene can be made.
inline engine::Scene* screenScene(engine::Node* layer) {
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  if (scene) scene->addChild(layer);
  return scene;
}
