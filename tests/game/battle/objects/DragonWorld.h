#pragma once
// A headless world on the built content pack with the dragon's sheets and the
// actor table loaded, and a running layer to put battle nodes in.

#include <cstdlib>
#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/data/ActorTable.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/world/HeadlessWorld.h"

class DragonWorld {
 public:
  explicit DragonWorld(bool withSheets = true) : world(builtContentDir()) {
    if (withSheets) {
      for (const char* sheet : {"dragon.plist", "dragon_awake.plist", "weak.plist"}) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
      }
    }
    CTActorManager::instance()->loadXml("xml/actor.xml");
    engine::Scene* scene = engine::Scene::create();
    layer = engine::Layer::create();
    scene->addChild(layer);
    world.run(scene);
  }
  ~DragonWorld() {
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    resetSingletons();
  }

  testing_support::HeadlessWorld world;
  engine::Layer* layer = nullptr;
};
