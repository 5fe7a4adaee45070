/*
 * Replaces itself with the title scene as soon as its layer enters, after the base class has done
 * its own entering work.
 */
#include "game/app/LogoScene.h"

#include "engine/base/Create.h"
#include "game/app/SceneChange.h"
#include "game/app/TitleUI.h"
#include "game/ui/common/ScreenScene.h"

engine::Scene* LogoScene::scene() { return screenScene(engine::create<LogoScene>()); }

void LogoScene::onEnter() {
  CUIBaseLayer::onEnter();
  _startGame();
}

void LogoScene::_startGame() { replaceRunningScene(TitleUI::scene()); }
