#pragma once
// Battle objects for the battle tests: plain objects of each kind with a
// centred box, hit points and a score, that record what the battle asks of
// them; and a stand-in dragon that steers, fires and reports its contacts.

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "game/battle/objects/CFSHeroFiring.h"
#include "game/battle/objects/CFSHeroSteering.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/objects/IHeroContact.h"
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
  friend class engine::Creator;
  FightObject() = default;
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
  friend class engine::Creator;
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
  friend class engine::Creator;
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
  friend class engine::Creator;
  FightHero() : FightObject(PLAIN) {}
};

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
  friend class engine::Creator;
  StandInHero() = default;
};
