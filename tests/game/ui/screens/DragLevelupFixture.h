#pragma once
// The dragon screen on the built content pack, entered with a chosen profile
// and settled on its first page (the page view glides there in 0.3 s).

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/PageView.h"
#include "game/app/LevelPlay.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/ui/screens/CDragLevelup.h"
#include "tests/game/app/FrontEndFixture.h"

namespace front_end_test {

class DragonScreen : public FrontEnd {
 protected:
  DragonScreen() {
    // What the launch makes ready for every battle, the preview's included.
    loadDragonSheets();
    registerLevelKinds();
  }
  ~DragonScreen() override { resetFightKinds(); }

  CDragLevelup* open(int sceneId = 0, int status = 8) {
    user()->setUInewbieStatus(status);
    world.run(CDragLevelup::scene(sceneId));
    settle();
    screen = showing<CDragLevelup>();
    takeEffects();
    return screen;
  }
  // Lets a page turn glide to its end.
  void settle() { world.stepSeconds(0.4f); }
  // Gives the profile the dragon of that TID (and makes it the ridden one when asked).
  void own(unsigned tid, bool ride = false) {
    user()->AddHero(CHero::create(tid, 1));
    if (ride) user()->setequipedHero(static_cast<unsigned short>(tid));
  }

  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
  }
  static bool shows(const engine::Sprite* sprite, const std::string& file) {
    return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(file);
  }
  int page() const { return screen->getPageView()->getCurrentPageIndex(); }

  CDragLevelup* screen = nullptr;
};

}  // namespace front_end_test
