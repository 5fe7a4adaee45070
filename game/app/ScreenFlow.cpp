/*
 * Forwards the battle's requests for dialogs and screens to the concrete classes, so the battle
 * depends only on IScreenFlow. Callers go through screenFlow(), which picks the installed flow if
 * there is one and the app's own otherwise. The callbacks are moved through to the dialogs without
 * being called here.
 */
#include "game/app/ScreenFlow.h"

#include <utility>

#include "game/app/FightGuideBattle.h"
#include "game/app/NewbieRouter.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CGamepauseUI.h"
#include "game/ui/dialogs/CNewbiLevelup.h"
#include "game/ui/dialogs/CResurrectionUI.h"
#include "game/ui/screens/CDragLevelup.h"
#include "game/ui/screens/ui_StageSelect.h"

namespace {

// The real router and dialogs.
class AppScreenFlow : public IScreenFlow {
 public:
  // The leading :: is needed: without it the name would resolve to this member, which would call
  // itself without end.
  bool newbieUI(bool fromBattle) override { return ::newbieUI(fromBattle); }
  engine::Node* createPauseDialog(std::function<void()> resume, std::function<void()> back) override {
    return CGamepauseUI::create(std::move(resume), std::move(back));
  }
  engine::Node* createResurrectionDialog(std::function<void()> revive, std::function<void()> giveUp,
                                         std::function<void()> levelUp, int kind) override {
    return CResurrectionUI::create(std::move(revive), std::move(giveUp), std::move(levelUp), kind, true);
  }
  engine::Node* createAccountsDialog(int treasurePercent, int treasureResult, int score, int scoreResult, int seconds,
                                     int timeResult, int crystals, int stars, std::function<void()> back) override {
    return CAccountsUI::create(treasurePercent, treasureResult, score, scoreResult, seconds, timeResult, crystals,
                               stars, std::move(back));
  }
  engine::Node* createNewbieLevelupDialog(unsigned id) override {
    return CNewbiLevelup::create(id, &fightGuideBattle());
  }
  engine::Scene* createStageMap(int caller) override { return ui_StageSelect::scene(caller); }
  engine::Scene* createDragonScreen(int caller) override { return CDragLevelup::scene(caller); }
};

AppScreenFlow g_appFlow;  // stateless
IScreenFlow* g_installed = nullptr;

}  // namespace

// The choice is made anew on each call, so a reference kept across setScreenFlow still points to
// the earlier flow.
IScreenFlow& screenFlow() { return g_installed ? *g_installed : g_appFlow; }

// Only the pointer is stored: install null before destroying the flow, or screenFlow() would
// return a dangling reference.
void setScreenFlow(IScreenFlow* flow) { g_installed = flow; }
