#pragma once
// The stage map on the built content pack, entered with a chosen progress.

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/game/app/FrontEndFixture.h"

namespace front_end_test {

class StageMap : public FrontEnd {
 protected:
  // Enters a new stage map with the progress: c cleared, n open, s selected.
  ui_StageSelect* open(int cleared, int openStages, int selected, int status = 8) {
    user()->m_highestStage = cleared;
    user()->m_stageCount = openStages;
    user()->setselectStageID(selected);
    user()->setUInewbieStatus(status);
    world.run(ui_StageSelect::scene(0));
    map = showing<ui_StageSelect>();
    takeEffects();
    return map;
  }

  // The design point at the middle of a stage's icon.
  engine::Vec2 iconPoint(int stage) const {
    engine::ui::ImageView* icon = map->getStageIcon(stage);
    const engine::Size s = icon->getContentSize();
    return icon->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
  }
  void tapStage(int stage) {
    world.tap(iconPoint(stage));
    world.step();
  }

  static bool shows(const engine::Sprite* sprite, const std::string& file) {
    return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(file);
  }
  bool iconShows(int stage, const std::string& file) const {
    return shows(map->getStageIcon(stage)->getSprite(), file);
  }

  // The map's left edge: 0 at the start, negative once scrolled right.
  float mapOffset() const { return map->getScrollView()->getInnerContainer()->getPosition().x; }

  ui_StageSelect* map = nullptr;
};

}  // namespace front_end_test
