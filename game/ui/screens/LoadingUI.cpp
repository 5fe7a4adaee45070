/*
 * Holds the player on a tip for a configured time and then moves on by itself. The first enter
 * builds the picture and schedules a single call to enterScene; m_built keeps a later enter from
 * building or scheduling again. The tip is drawn at random from the tips table, and enterScene
 * picks the next screen by whether the battle fade succeeds.
 */
#include "game/ui/screens/LoadingUI.h"

#include <cstdio>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/app/SceneChange.h"
#include "game/data/InfoTable.h"
#include "game/data/TextTable.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/screens/ui_StageSelect.h"

using namespace engine;

namespace {
constexpr float kBattleFade = 0.4f;
constexpr float kMapFade = 0.3f;
}  // namespace

Scene* LoadingUI::scene() { return screenScene(engine::create<LoadingUI>()); }

// For n = 5 and random = 7, 7 % 4 is 3 and the tip is 4. The random number must not be negative,
// or the result could fall below 1.
int LoadingUI::chooseTip(int n, long random) {
  if (n >= 2) return 1 + static_cast<int>(random % (n - 1));
  return n == 1 ? 1 : 0;
}

void LoadingUI::onEnter() {
  CUIBaseLayer::onEnter();
  if (m_built) return;
  m_built = true;
  const Size visible = CVisibleRect::getVisibleRect().size;
  if (LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 180), visible.width, visible.height)) addChild(dim, 0);
  if (Sprite* picture = Sprite::create("loading.png")) {
    picture->setPosition(Vec2(650, 30));
    addChild(picture);
  }
  scheduleOnce([this](float dt) { enterScene(dt); }, CTInfo::instance()->m_loadingTime, "enterScene");

  const int count = CTLoadingTips::instance()->getCount();
  // A random number is drawn only when there is a choice, so a table of one tip or none does not
  // advance the shared generator.
  const int tip = chooseTip(count, count >= 2 ? globalRandom().nextLong() : 0);
  // Stays empty without a tip; the label is still created.
  std::string text;
  if (tip > 0) {
    char key[24];
    std::snprintf(key, sizeof key, "tip%d", tip);
    text = CTLoadingTips::instance()->getLanguage(key);
  }
  m_tipLabel = CUILabel::create(text, 25, Size(700, 90), TextHAlignment::CENTER, TextVAlignment::CENTER);
  if (m_tipLabel) {
    m_tipLabel->setColor(Color3B(255, 255, 255));
    m_tipLabel->setPosition(CVisibleRect::center() + Vec2(0, 20));
    addChild(m_tipLabel);
  }
}

// The stage map is created only after the battle fade has returned false, so just one of the two
// screens is entered.
void LoadingUI::enterScene(float) {
  if (fadeToScene(createBattleScene(), kBattleFade)) return;
  log("APP", "loading: the battle cannot be made; back to the stage map");
  fadeToScene(ui_StageSelect::scene(0), kMapFade);
}
