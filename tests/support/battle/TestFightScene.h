#pragma once
// The battle the battle tests put on the stage: the real battle with a dragon
// of the test's making, the plot dialogs it asks for recorded (and, when
// asked, opened), and its ends counted (and, when asked, shown as the game does).

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"

class TestFightScene : public CFightScene {
 public:
  // hero: the dragon the battle makes when it enters (may be null).
  static TestFightScene* create(CFSObject* hero, bool preview = false);
  static engine::Scene* scene(CFSObject* hero);

  void usePlot(unsigned id) override {
    m_plots.push_back(id);
    if (m_realPlots) CFightScene::usePlot(id);
  }
  using CFightScene::_levelUpBack;
  using CFightScene::_menuBack;

  int m_gameOvers = 0;
  int m_completions = 0;
  // Whether the battle's own revive offer and results follow the counts.
  bool m_realEnds = false;
  std::vector<unsigned> m_plots;  // the plot dialogs asked for
  bool m_realPlots = false;       // whether they open as well

 protected:
  CFSObject* _createHero() override { return m_heroToMake.get(); }
  void _gameOver() override;
  void _missonComplete() override;

 private:
  friend class engine::Creator;
  TestFightScene() = default;
  engine::RefPtr<CFSObject> m_heroToMake;
};
