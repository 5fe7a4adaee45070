#pragma once
// How the battle moves on to other screens and opens its dialogs without
// including them: it asks the screen flow, which the app owns. The app's own
// flow routes to the real router and dialogs; tests install their own.

#include <functional>

namespace engine {
class Node;
class Scene;
}

class IScreenFlow {
 public:
  virtual ~IScreenFlow() = default;

  // The tutorial router: opens the screen of the player's next guided step;
  // true when it replaced the running scene.
  virtual bool newbieUI(bool fromBattle) = 0;

  // The battle's dialogs, made and not yet shown; null when one cannot be made.
  virtual engine::Node* createPauseDialog(std::function<void()> resume, std::function<void()> back) = 0;
  // kind: the reason the battle was lost.
  virtual engine::Node* createResurrectionDialog(std::function<void()> revive, std::function<void()> giveUp,
                                                 std::function<void()> levelUp, int kind) = 0;
  virtual engine::Node* createAccountsDialog(int treasurePercent, int treasureResult, int score, int scoreResult,
                                             int seconds, int timeResult, int crystals, int stars,
                                             std::function<void()> back) = 0;
  // The guided level-up overlay of the tutorial table's "Levelup" record.
  virtual engine::Node* createNewbieLevelupDialog(unsigned id) = 0;

  // The screens a battle returns to, made and not yet shown; null when one
  // cannot be made. caller: 1 for the stage map on the way back from a
  // battle, 0 for the dragon screen opened after a defeat.
  virtual engine::Scene* createStageMap(int caller) = 0;
  virtual engine::Scene* createDragonScreen(int caller) = 0;
};

// The flow in use: the app's own unless another is installed.
IScreenFlow& screenFlow();
// Installs a flow the caller keeps alive (tests); null restores the app's own.
void setScreenFlow(IScreenFlow* flow);
