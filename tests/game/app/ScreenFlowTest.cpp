// The app's own screen flow opens the real dialogs, each wired to the
// battle's callbacks.

#include "game/app/ScreenFlow.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "game/data/Singleton.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CGamepauseUI.h"
#include "game/ui/dialogs/CResurrectionUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

// No content pack is loaded, so these dialogs and screens have to build without any game tables.
// Callbacks are recorded by name in one list, which shows both which of them fired and in what
// order.
class AppFlow : public ::testing::Test {
 protected:
  ~AppFlow() override { resetSingletons(); }
  // The name is copied into the callback, but the fixture is captured by pointer, so a callback
  // must not run after the test has ended.
  std::function<void()> record(const std::string& name) {
    return [this, name] { calls.push_back(name); };
  }
  testing_support::HeadlessWorld world;
  std::vector<std::string> calls;
};

TEST_F(AppFlow, EachDialogIsTheRealOneAndCallsTheBattleBack) {
  IScreenFlow& flow = screenFlow();
  auto* pause = dynamic_cast<CGamepauseUI*>(flow.createPauseDialog(record("resume"), record("back")));
  ASSERT_NE(pause, nullptr);
  auto* revive = dynamic_cast<CResurrectionUI*>(
      flow.createResurrectionDialog(record("revive"), record("give up"), record("level up"), 2));
  ASSERT_NE(revive, nullptr);
  // The back key continues the battle from the pause and gives up from the revive.
  const engine::RefPtr<engine::Node> dialogs[] = {engine::RefPtr<engine::Node>(pause),
                                                  engine::RefPtr<engine::Node>(revive)};
  // The references above hold both dialogs while at most one has a parent: the second waits
  // through the frames of the first, and a dialog that closes itself loses its scene's hold.
  for (engine::Node* dialog : {dialogs[0].get(), dialogs[1].get()}) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(dialog);
    world.run(scene);
    world.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "the dialog closes itself";
  }
  // Eight different values, so two arguments swapped on the way into the dialog would show up in
  // getValues().
  auto* results = dynamic_cast<CAccountsUI*>(flow.createAccountsDialog(1, 2, 3, 4, 5, 6, 7, 8, record("leave")));
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->getValues(), (CAccountsUI::Values{1, 2, 3, 4, 5, 6, 7, 8}));
  results->receive();
  // The list is compared whole, so it also proves that "back", "revive", "level up" and any
  // repeated call did not fire.
  EXPECT_EQ(calls, (std::vector<std::string>{"resume", "give up", "leave"}));
  // No tutorial table is loaded: there is no level-up record to show.
  EXPECT_EQ(flow.createNewbieLevelupDialog(1), nullptr);
}

// Both callers are tried because a screen that ignored its argument and kept a fixed one would
// still pass with a single value.
TEST_F(AppFlow, TheScreensABattleReturnsToKeepWhoOpenedThem) {
  for (int caller : {0, 1}) {
    engine::Scene* map = screenFlow().createStageMap(caller);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getChildrenCount(), 1u);
    auto* stages = dynamic_cast<ui_StageSelect*>(map->getChildren()[0]);
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->getSceneId(), caller);
    engine::Scene* dragons = screenFlow().createDragonScreen(caller);
    ASSERT_NE(dragons, nullptr);
    auto* screen = dynamic_cast<CDragLevelup*>(dragons->getChildren()[0]);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCaller(), caller);
  }
}

}  // namespace
