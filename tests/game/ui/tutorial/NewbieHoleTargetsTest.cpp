// Each highlight of the tutorial overlay lies on the button its step asks the
// player to press, on the real screens of the built content pack: the button's
// centre lies in the lit glow, where a touch passes through to the screen.

#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/profile/Hero.h"
#include "game/profile/User.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/dialogs/CLevelupUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/NewbieHighlights.h"
#include "tests/game/app/FrontEndFixture.h"
#include "tests/support/world/FindNode.h"

namespace {

using testing_support::worldBox;

class HoleTargets : public front_end_test::FrontEnd {
 public:
  // The running screen once it has entered and settled, or null.
  template <class Screen>
  Screen* screen(engine::Scene* (*make)()) {
    world.run(make());
    settle();
    return showing<Screen>();
  }
  void settle(int frames = 3) { world.step(frames); }
};

// The glow over the hole in world space: its picture and scale as placed, else
// as the overlay built them for the status.
engine::Rect glowBox(int status, const SNewbieHighlight& hole) {
  const bool wide = status == 2 || status == 6;
  engine::Sprite* glow = engine::Sprite::create(hole.glow ? hole.glow : wide ? "market8.png" : "market7.png");
  const float scale = hole.glowScale > 0.f ? hole.glowScale : status == 2 ? 3.7f : status == 6 ? 3.4f : 1.1f;
  const engine::Size s = glow ? glow->getContentSize() : engine::Size();
  return engine::Rect(hole.target.x - s.width * scale / 2, hole.target.y - s.height * scale / 2, s.width * scale,
                      s.height * scale);
}

struct Case {
  const char* what;
  int status, step;  // step 0: the highlight once the status's talks are over
  std::function<engine::Node*(HoleTargets&)> find;
};

// The button a getter of a screen returns, once the screen shows.
template <class Screen>
std::function<engine::Node*(HoleTargets&)> on(engine::Scene* (*make)(), engine::Sprite* (Screen::*get)() const) {
  return [make, get](HoleTargets& t) -> engine::Node* {
    Screen* screen = t.screen<Screen>(make);
    return screen ? (screen->*get)() : nullptr;
  };
}

std::function<engine::Node*(HoleTargets&)> lobbyEntry(CLobby::Entry entry) {
  return [entry](HoleTargets& t) -> engine::Node* {
    CLobby* lobby = t.screen<CLobby>(&CLobby::scene);
    return lobby ? lobby->getEntry(entry) : nullptr;
  };
}

// A button of a dialog opened over a screen, as the screen opens it.
template <class Screen, class Dialog>
std::function<engine::Node*(HoleTargets&)> inDialog(engine::Scene* (*make)(), std::function<Dialog*()> open,
                                                    std::function<engine::Node*(const Dialog&)> get) {
  return [make, open, get](HoleTargets& t) -> engine::Node* {
    Screen* screen = t.screen<Screen>(make);
    Dialog* dialog = screen ? open() : nullptr;
    if (!dialog) return nullptr;
    screen->addChild(dialog, 100);
    t.settle(80);  // past the dialog's opening show
    return get(*dialog);
  };
}

CLevelupUI* upgradeDialog() {
  const CHero* dragon = CUser::instance()->getequipedHero();
  return dragon ? CLevelupUI::create([] {}, int(dragon->getTid())) : nullptr;
}

CItemSelectUI* itemDialog() { return CItemSelectUI::create([] {}, [] {}); }

// The item dialog's row of the item its tutorial step sells.
engine::Node* tutorialItemBuyButton(const CItemSelectUI& dialog) {
  const auto& items = dialog.getItems();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].type == 4) return dialog.getBuyButton(int(i));
  return nullptr;
}

engine::Scene* dragonScreen() { return CDragLevelup::scene(0); }
engine::Scene* stageMap() { return ui_StageSelect::scene(0); }
engine::Scene* skillScreen() { return CSkillUI::scene(0); }

TEST_F(HoleTargets, EachHoleStandsOnTheButtonOfItsStep) {
  const Case cases[] = {
      {"the lobby's dragon entry", 1, 0, lobbyEntry(CLobby::DRAGON)},
      {"the dragon screen's upgrade button", 2, 2, on(&dragonScreen, &CDragLevelup::getLevelupButton)},
      {"the dragon screen's back button", 2, 8, on(&dragonScreen, &CDragLevelup::getBackButton)},
      {"the lobby's stage entry", 3, 0, lobbyEntry(CLobby::STAGE)},
      {"the stage map's fight button", 4, 3, on(&stageMap, &ui_StageSelect::getStartButton)},
      {"the stage map's skill button", 5, 2, on(&stageMap, &ui_StageSelect::getSkillButton)},
      {"the skill screen's unlock button", 6, 2, on(&skillScreen, &CSkillUI::getEquipButton)},
      {"the skill screen's back button", 6, 0, on(&skillScreen, &CSkillUI::getBackButton)},
      {"the upgrade dialog's one-level button", 2, 4,
       inDialog<CDragLevelup, CLevelupUI>(&dragonScreen, upgradeDialog,
                                          [](const CLevelupUI& d) { return d.getOneLevelButton(); })},
      {"the upgrade dialog's close button", 2, 7,
       inDialog<CDragLevelup, CLevelupUI>(&dragonScreen, upgradeDialog,
                                          [](const CLevelupUI& d) { return d.getCloseButton(); })},
      {"the item dialog's buy button of the tutorial's item", 4, 6,
       inDialog<ui_StageSelect, CItemSelectUI>(&stageMap, itemDialog, tutorialItemBuyButton)},
      {"the item dialog's start button", 4, 7,
       inDialog<ui_StageSelect, CItemSelectUI>(&stageMap, itemDialog,
                                               [](const CItemSelectUI& d) { return d.getStartButton(); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshProfile();
    noLobbyPopUps();
    user()->setUInewbieStatus(c.status);
    engine::Node* target = c.find(*this);
    ASSERT_NE(target, nullptr);
    const engine::Size visible = CVisibleRect::getVisibleRect().size;
    SNewbieHighlight hole;
    ASSERT_TRUE(c.step == 0 ? newbieFinalHighlight(c.status, visible, hole)
                            : newbieActionHighlight(c.status, c.step, visible, false, hole));
    const engine::Rect box = worldBox(target);
    const engine::Vec2 centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    EXPECT_TRUE(glowBox(c.status, hole).containsPoint(centre))
        << "the hole at (" << hole.target.x << ", " << hole.target.y << ") misses the button centred at ("
        << centre.x << ", " << centre.y << ")";
  }
}

}  // namespace
