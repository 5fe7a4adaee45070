#pragma once
// A screen flow for the battle's tests: each dialog it makes is a plain node
// that keeps the callbacks and values the battle passed, and the screens it
// is asked for are counted by caller. Installed while it lives.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/ScreenFlow.h"

class StandInFlow : public IScreenFlow {
 public:
  struct Dialog {
    std::string kind;  // "pause", "revive", "results", "newbie"
    engine::RefPtr<engine::Node> node;
    std::vector<std::function<void()>> callbacks;
    std::vector<int> values;
  };

  StandInFlow() { setScreenFlow(this); }
  ~StandInFlow() override { setScreenFlow(nullptr); }

  bool newbieUI(bool) override { return false; }
  engine::Node* createPauseDialog(std::function<void()> resume, std::function<void()> back) override {
    return _make("pause", {resume, back}, {});
  }
  engine::Node* createResurrectionDialog(std::function<void()> revive, std::function<void()> giveUp,
                                         std::function<void()> levelUp, int kind) override {
    return _make("revive", {revive, giveUp, levelUp}, {kind});
  }
  engine::Node* createAccountsDialog(int a, int b, int c, int d, int e, int f, int g, int h,
                                     std::function<void()> back) override {
    return _make("results", {back}, {a, b, c, d, e, f, g, h});
  }
  engine::Node* createNewbieLevelupDialog(unsigned id) override { return _make("newbie", {}, {int(id)}); }
  engine::Scene* createStageMap(int caller) override {
    stageMaps.push_back(caller);
    return engine::Scene::create();
  }
  engine::Scene* createDragonScreen(int caller) override {
    dragonScreens.push_back(caller);
    return engine::Scene::create();
  }

  // The dialogs of a kind made so far.
  std::vector<const Dialog*> of(const std::string& kind) const {
    std::vector<const Dialog*> out;
    for (const Dialog& d : dialogs)
      if (d.kind == kind) out.push_back(&d);
    return out;
  }

  bool failDialogs = false;  // every dialog fails to be made
  std::deque<Dialog> dialogs;
  std::vector<int> stageMaps, dragonScreens;

 private:
  engine::Node* _make(const std::string& kind, std::vector<std::function<void()>> callbacks, std::vector<int> values) {
    if (failDialogs) return nullptr;
    engine::Node* node = engine::Node::create();
    dialogs.push_back(Dialog{kind, engine::RefPtr<engine::Node>(node), std::move(callbacks), std::move(values)});
    return node;
  }
};
