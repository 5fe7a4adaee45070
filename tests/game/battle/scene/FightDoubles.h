#pragma once
// Battle objects and a battle for the scene's tests: plain objects of each
// kind with a centred box, hit points and a score, that record what the
// battle asks of them; and a battle whose dragon and ends the test observes.

#include <string>
#include <vector>

#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/HeroTable.h"

// An object of a chosen kind.
class FightObject : public CFSObject {
 public:
  enum Kind { PLAIN, ENEMY, BULLET, BARRIER, GOLD, DROP };

  static FightObject* make(Kind kind);

  bool isEnemy() const override { return m_kind == ENEMY; }
  bool isBullet() const override { return m_kind == BULLET; }
  bool isBarrier() const override { return m_kind == BARRIER; }
  bool isGold() const override { return m_kind == GOLD; }
  bool isDrop() const override { return m_kind == DROP; }
  bool isBoss() const override { return m_boss; }
  int toScenetOrder() const override { return m_order; }
  bool isOutScreenDead() const override { return m_outScreenDead; }
  bool canHeroAtkTo() const override { return m_heroAims; }
  void AI(const std::string& exps) override { m_ais.push_back(exps); }
  // Hit points change as the base says; at 0 the object dies and leaves.
  bool toHP(int delta) override;

  void setHP(int hp) { m_baseHP = m_curHP = hp; }
  // The current hit points alone, below 0 as after an overkill.
  void setCurHP(int hp) { m_curHP = hp; }
  void setScore(int score) { m_score = score; }
  void setHurt(float hurt) { m_hurt = hurt; }
  // A w x h box centred on the object.
  void setBox(float w, float h, bool penetrate = false);

  Kind m_kind = PLAIN;
  bool m_boss = false;
  int m_order = 0;
  bool m_outScreenDead = true;
  bool m_heroAims = false;
  // Objects that died of their hit points, in every test.
  static int s_kills;
  std::vector<std::string> m_ais;

 protected:
  explicit FightObject(Kind kind) : m_kind(kind) {}
};

class FightEnemy : public FightObject, public IFightEnemy {
 public:
  static FightEnemy* make(int hp, int score);

  const CTEnemy* getTEnemy() const override { return m_record; }
  void _delHpAnim(int delta, float) override { m_hpAnims.push_back(delta); }
  void collideSuccess(CFSObject*, SOBBResult&, float damage) override { m_hits.push_back(damage); }

  const CTEnemy* m_record = nullptr;
  std::vector<int> m_hpAnims;
  std::vector<float> m_hits;

 private:
  FightEnemy() : FightObject(ENEMY) {}
};

class FightBullet : public FightObject, public IFightBullet {
 public:
  static FightBullet* make(float hurt, bool penetrate);

  unsigned getCreatorID() const override { return m_creator; }
  void setCreatorID(unsigned id) override { m_creator = id; }
  void setTimeFlag(bool on) override { m_timeFlag = on; }
  void setAtkTargetPosition(const engine::Vec2& point) override { m_target = point; }
  bool isPenetrate() const override { return m_penetrate; }
  void collideSuccess(CFSObject* target, SOBBResult&) override { m_touched.push_back(target); }
  void collideLose() override { ++m_losses; }
  void sceneToUpdate(float, CFSObject* owner) override { m_owners.push_back(owner); }

  unsigned m_creator = 1;
  bool m_timeFlag = false;
  bool m_penetrate = false;
  engine::Vec2 m_target;
  std::vector<CFSObject*> m_touched;
  std::vector<CFSObject*> m_owners;
  int m_losses = 0;

 private:
  FightBullet() : FightObject(BULLET) {}
};

class FightHero : public FightObject, public IFightHero {
 public:
  static FightHero* make(int hp);

  const CTHero* getTHero() const override { return &m_record; }
  void SetDragonPostion(const engine::Vec2& position) override { setPosition(position); }
  float Dead() override { return m_deathShow; }
  void setTouchEnble(bool on) override { m_touch = on; }
  void Revive() override { ++m_revives; }

  CTHero m_record;
  float m_deathShow = 1.f;
  bool m_touch = true;
  int m_revives = 0;

 protected:
  FightHero() : FightObject(PLAIN) {}
};

// A battle with a dragon of the test's making and ends the test can see.
class TestFightScene : public CFightScene {
 public:
  // hero: the dragon the battle makes when it enters (may be null).
  static TestFightScene* create(FightHero* hero, bool preview = false);
  static engine::Scene* scene(FightHero* hero);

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
  std::vector<unsigned> m_plots;
  // Whether the battle's own story dialogues open as well.
  bool m_realPlots = false;

 protected:
  CFSObject* _createHero() override { return m_heroToMake.get(); }
  void _gameOver() override {
    ++m_gameOvers;
    if (m_realEnds) CFightScene::_gameOver();
  }
  void _missonComplete() override {
    ++m_completions;
    if (m_realEnds) CFightScene::_missonComplete();
  }

 private:
  friend class engine::Creator;
  TestFightScene() = default;
  engine::RefPtr<FightHero> m_heroToMake;
};
