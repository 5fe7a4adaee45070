#pragma once
// The shared making of a screen: initialise the layer, hand it to reference
// counting and wrap it in a fresh scene.

#include "engine/scene/Scene.h"

// Takes the new layer's reference; null (the layer freed) when it fails to
// initialise or no scene can be made.
template <class Layer>
engine::Scene* createScreenScene(Layer* layer) {
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  engine::Scene* scene = engine::Scene::create();
  if (scene) scene->addChild(layer);
  return scene;
}
