// Draw calls of every screen and dialog, on the built content pack with the
// renderer that batches as the window's does: each one is shown for 200
// frames (5 seconds) as it opens, and the mean and the peak of the frames'
// draw calls are printed per screen. Dialogs are shown over the lobby.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>

#include "bench/support/ContentWorld.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelPlay.h"
#include "game/app/TitleUI.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CGamepauseUI.h"
#include "game/ui/dialogs/CItemSelectUI.h"
#include "game/ui/dialogs/CLevelupUI.h"
#include "game/ui/dialogs/CMall.h"
#include "game/ui/dialogs/CNoticeUI.h"
#include "game/ui/dialogs/CResurrectionUI.h"
#include "game/ui/dialogs/CSettingUI.h"
#include "game/ui/dialogs/CUISign.h"
#include "game/ui/dialogs/CompensateUI.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/dialogs/TeachingUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/CSkillUI.h"
#include "game/ui/screens/LoadingUI.h"
#include "game/ui/screens/ui_StageSelect.h"

namespace {

constexpr int kFrames = 200;
constexpr int kDialogZ = 1000;

// One row of the table. Each row sets either scene or dialog and leaves the other null; a null
// scene makes the benchmark open the lobby and add the dialog to it.
struct Screen {
  const char* name;
  std::function<engine::Scene*()> scene;
  std::function<engine::Node*()> dialog;  // shown over the lobby when set
};

// A row's index is the benchmark's argument, so reordering rows changes which number selects which
// screen. The factories run only when their own row is measured, after the content and level data
// are ready.
const Screen kScreens[] = {
    {"title", [] { return TitleUI::scene(); }, nullptr},
    {"lobby", [] { return CLobby::scene(); }, nullptr},
    {"stage map", [] { return ui_StageSelect::scene(0); }, nullptr},
    {"dragon screen", [] { return CDragLevelup::scene(0); }, nullptr},
    {"skill screen", [] { return CSkillUI::scene(0); }, nullptr},
    {"loading", [] { return LoadingUI::scene(); }, nullptr},
    {"shop", [] { return CMall::scene(); }, nullptr},
    {"settings", nullptr, [] { return CSettingUI::create({}); }},
    {"sign-in", nullptr, [] { return CUISign::create(); }},
    {"notice", nullptr, [] { return CNoticeUI::create({}); }},
    {"compensation", nullptr, [] { return CompensateUI::create(); }},
    {"exit", nullptr, [] { return ExitUI::create(); }},
    {"teaching", nullptr, [] { return TeachingUI::create(); }},
    {"level-up", nullptr, [] { return CLevelupUI::create({}, 0); }},
    {"item choice", nullptr, [] { return CItemSelectUI::create({}, {}); }},
    {"pause", nullptr, [] { return CGamepauseUI::create({}, {}); }},
    {"resurrection", nullptr, [] { return CResurrectionUI::create({}, {}, {}, 0, false); }},
    {"accounts", nullptr, [] { return CAccountsUI::create(80, 1, 12345, 1, 95, 1, 30, 3, {}); }},
};
// Taken from the table, so a new row is measured without further edits: 18 rows give 18 here and
// arguments 0 to 17 below.
constexpr int kScreenCount = static_cast<int>(sizeof(kScreens) / sizeof(kScreens[0]));

void BM_ScreenDrawCalls(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  ContentWorld world(state);
  if (!world.ok()) return;
  engine::Director* director = engine::Director::instance();
  engine::HeadlessRenderer& renderer = world.renderer();
  prepareLevelPlay(0);  // the dragon's sheets and the bullet kinds, as the launch makes them ready
  // A dialog row has no scene of its own, so its counts are for whole frames, lobby included;
  // compare them with the "lobby" row.
  engine::Scene* scene = screen.scene ? screen.scene() : CLobby::scene();
  if (!scene) {
    state.SkipWithError("the screen cannot be made");
    return;
  }
  director->runWithScene(scene);
  // This step falls outside the measured loop, so the scene's first frame is not counted. It also
  // comes before getRunningScene() is asked for the dialog's parent.
  director->mainLoopStep(ContentWorld::kFrame);
  if (screen.dialog) {
    engine::Node* dialog = screen.dialog();
    if (!dialog) {
      state.SkipWithError("the dialog cannot be made");
      return;
    }
    // No step follows before the loop, so the dialog's opening frames are among the measured ones.
    director->getRunningScene()->addChild(dialog, kDialogZ);
  }

  double total = 0.0;
  uint32_t most = 0;
  for (auto _ : state) {
    director->mainLoopStep(ContentWorld::kFrame);
    // Read after each step, since the figure belongs to the frame just drawn. Frames of 30, 50 and
    // 40 calls would give a total of 120, a mean of 40 and a peak of 50.
    const uint32_t calls = renderer.getFrameStats().drawCalls;
    total += calls;
    most = std::max(most, calls);
  }
  state.SetLabel(screen.name);
  state.counters["draw_calls"] = total / double(state.iterations());
  state.counters["draw_calls_peak"] = most;
}
// DenseRange includes its upper end, hence the minus one. The fixed iteration count makes each row
// cover the same stretch of its animation, which keeps means and peaks comparable between runs.
BENCHMARK(BM_ScreenDrawCalls)->DenseRange(0, kScreenCount - 1)->Iterations(kFrames);

}  // namespace
