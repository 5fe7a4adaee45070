/*
 * Replays one level without end: both endings run the base class's handling first and then replace
 * the scene with a new battle from levelBattleScene.
 */
#include "game/app/level/LevelBattle.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "game/battle/scene/CFightScene.h"
#include "game/ui/common/ScreenScene.h"

namespace {

class CLevelBattle : public CFightScene {
 protected:
  void _gameOver() override {
    CFightScene::_gameOver();
    _again();
  }
  void _missonComplete() override {
    CFightScene::_missonComplete();
    _again();
  }

 private:
  friend class engine::Creator;
  CLevelBattle() = default;
  static void _again() {
    // When no new battle can be made, no replacement is requested here.
    if (engine::Scene* battle = levelBattleScene()) engine::Director::instance()->replaceScene(battle);
  }
};

}  // namespace

engine::Scene* levelBattleScene() { return screenScene(engine::create<CLevelBattle>()); }
