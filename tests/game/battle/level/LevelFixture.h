#pragma once
// A headless battle for the level's objects: tables written into the world's
// own content folder, the level kinds registered, and a battle entered with a
// stand-in dragon that steers, fires and reports its contacts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSHeroFiring.h"
#include "game/battle/objects/CFSHeroSteering.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/HeroTable.h"
#include "tests/support/world/HeadlessWorld.h"

// The dragon's stand-in: a 20 x 20 weak box at its centre, a head and two
// pearls as children.
class StandInHero : public CFSObject,
                    public IFightHero,
                    public IHeroContact,
                    public CFSHeroSteering,
                    public CFSHeroFiring {
 public:
  static StandInHero* make();

  bool isHero() const override { return true; }
  const CTHero* getTHero() const override { return &m_record; }
  void SetDragonPostion(const engine::Vec2& p) override { setPosition(p); }
  float Dead() override { return 1.f; }
  void setTouchEnble(bool on) override { CFSHeroSteering::setTouchEnble(on); }
  void Revive() override { ++m_revives; }
  int m_revives = 0;

  bool isAwake() const override { return m_awake; }
  bool toEN(int delta) override {
    m_en += delta;
    return delta != 0;
  }
  float getENPer() const override { return m_en / 100.f; }
  void _collideHpAnim(int, float, int) override {}
  void playHurtParticalSystem() override {}
  engine::Vec2 getWeakWorldPosition() const override { return getCenterPosition(); }

  // The dragon's frame: steering, then the bullet slots.
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  CTHero m_record;
  bool m_awake = false;
  float m_en = 0.f;
  int m_attr = 0;
  bool m_preview = false;
  engine::Node* m_head = nullptr;
  engine::Node* m_balls[2] = {nullptr, nullptr};
  std::vector<engine::Vec2> m_anchors;

 protected:
  CFSObject* _steeredHero() override { return this; }
  void _setHeadAnchor(const engine::Vec2& p) override { m_anchors.push_back(p); }
  CFSObject* _firingHero() override { return this; }
  const engine::Node* _launchHead() const override { return m_head; }
  const engine::Node* _launchBall(int i) const override { return i == 0 || i == 1 ? m_balls[i] : nullptr; }
  int _firingAttr() const override { return m_attr; }
  bool _firingPreview() const override { return m_preview; }

 private:
  StandInHero() = default;
};

class LevelBattle : public CFightScene {
 public:
  static LevelBattle* create(StandInHero* hero);

 protected:
  CFSObject* _createHero() override { return m_heroToMake.get(); }
  void _gameOver() override { ++m_gameOvers; }
  void _missonComplete() override { ++m_completions; }

 public:
  void usePlot(unsigned id) override { m_plots.push_back(id); }

  int m_gameOvers = 0;
  int m_completions = 0;
  std::vector<unsigned> m_plots;  // the plot dialogs asked for

 private:
  friend class engine::Creator;
  LevelBattle() = default;
  engine::RefPtr<StandInHero> m_heroToMake;
};

class LevelTest : public ::testing::Test {
 protected:
  LevelTest();
  ~LevelTest() override;

  // Table files (bullet.xml, enemy.xml, ...) from their records.
  void writeTable(const std::string& file, const std::string& records);
  // The level copy0 of the given top-level elements.
  void writeLevel(const std::string& xml);
  // Loads the written tables and levels, then enters a battle (without a
  // dragon when hero is null) and steps the frame that enters it.
  LevelBattle* enter(StandInHero* hero = nullptr);
  // Every registered object of the battle that passes the test.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    CFightScene::ObjectList objects;
    if (m_battle) m_battle->getAllObject(objects);
    for (CFSObject* o : objects) {
      if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
    }
    return out;
  }

  testing_support::HeadlessWorld world;
  LevelBattle* m_battle = nullptr;
};

// A "common" bullet record: picture-less, boxed 10 x 10.
std::string commonRecord(int tid, float speed, float angle, int hurt, bool penetrate = false);
