// The developer menu on the built content pack: what opens the pause dialog
// over it, and that it hears nothing once it has left the stage.

#include "game/tools/background/CMainScene.h"

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/battle/objects/Effect_Energy.h"
#include "game/ui/dialogs/CGamepauseUI.h"
#include "tests/game/app/FrontEndFixture.h"

using engine::KeyCode;
using engine::Vec2;

namespace {

// Puts the developer menu on the stage and checks what opens its pause dialog: a touch, or the
// release of certain keys. The tests count the dialogs among the menu's children after each input,
// since no more than one may be open and closing it must let the menu open another. The last test
// takes the menu off the stage and expects it to ignore the same input.
class MainMenu : public front_end_test::FrontEnd {
 protected:
  MainMenu() {
    world.run(CMainScene::scene());
    menu = showing<CMainScene>();
  }
  // Collects the dialogs afresh on each call, looking at direct children alone. The result is a
  // separate list, so a caller can remove dialogs from the menu while looping over it.
  std::vector<CGamepauseUI*> dialogs() const {
    std::vector<CGamepauseUI*> out;
    for (engine::Node* child : menu->getChildren())
      if (auto* d = dynamic_cast<CGamepauseUI*>(child)) out.push_back(d);
    return out;
  }
  CMainScene* menu = nullptr;
};

TEST_F(MainMenu, ShowsTwoEnergyOrbsInTheMiddle) {
  ASSERT_NE(menu, nullptr);
  int orbs = 0;
  for (engine::Node* child : menu->getChildren()) {
    if (!dynamic_cast<Effect_Energy*>(child)) continue;
    ++orbs;
    EXPECT_EQ(child->getPosition(), Vec2(400, 240));
  }
  EXPECT_EQ(orbs, 2);
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(MainMenu, ATouchOpensOnePauseDialogOnTop) {
  ASSERT_NE(menu, nullptr);
  // The menu has no dialog at this point. The second tap comes with one open and must not add
  // another.
  world.tap(Vec2(100, 100));
  ASSERT_EQ(dialogs().size(), 1u);
  CGamepauseUI* dialog = dialogs()[0];
  EXPECT_EQ(dialog->getLocalZOrder(), CMainScene::kPauseZOrder);
  EXPECT_EQ(dialog->getPosition(), Vec2(0, 0));
  world.tap(Vec2(300, 200));
  EXPECT_EQ(dialogs().size(), 1u) << "a second touch opened a second dialog";
}

TEST_F(MainMenu, KeyReleasesOfBackAndTwentyOneOpenTheDialogOthersNothing) {
  ASSERT_NE(menu, nullptr);
  struct Case {
    KeyCode key;
    bool opens;
  } cases[] = {{KeyCode::KEY_BACK, true}, {KeyCode::KEY_HOME, true}, {KeyCode::KEY_KP_ENTER, false},
               {KeyCode::KEY_LEFT_ARROW, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // Press and release are sent apart to show that the release is what opens the dialog.
    world.keyDown(c.key);
    EXPECT_TRUE(dialogs().empty()) << "a key press opened the dialog";
    world.keyUp(c.key);
    EXPECT_EQ(dialogs().size(), c.opens ? 1u : 0u);
    // Clears the dialog so that the next case starts with none, as its check after the key press
    // requires.
    for (CGamepauseUI* d : dialogs()) d->removeFromParent();
  }
}

TEST_F(MainMenu, TheDialogsChoicesLeaveTheMenuAndClosingItLetsItOpenAgain) {
  ASSERT_NE(menu, nullptr);
  world.tap(Vec2(10, 10));
  ASSERT_EQ(dialogs().size(), 1u);
  world.pressKey(KeyCode::KEY_KP_ENTER);  // continue: with no battle behind it only closes
  world.step();
  EXPECT_EQ(showing<CMainScene>(), menu) << "a choice in the dialog left the menu";
  EXPECT_TRUE(dialogs().empty());
  world.keyUp(KeyCode::KEY_BACK);
  EXPECT_EQ(dialogs().size(), 1u) << "the menu did not open the dialog again once it closed";
}

TEST_F(MainMenu, OffTheStageItHearsNoTouchOrKey) {
  ASSERT_NE(menu, nullptr);
  // Another scene is about to replace the menu's own. This reference keeps the menu alive so that
  // its children can still be read afterwards.
  engine::RefPtr<CMainScene> kept(menu);
  engine::Scene* other = engine::Scene::create();
  other->addChild(engine::Layer::create());
  world.run(other);
  world.tap(Vec2(100, 100));
  world.keyUp(KeyCode::KEY_BACK);
  EXPECT_TRUE(dialogs().empty());
}

}  // namespace
