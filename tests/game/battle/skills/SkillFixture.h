#pragma once
// A battle on the packaged content with the player's dragon and no level
// script, and stand-ins for every kind a skill spawns: plain bullets that
// record their kind, the angle they were launched at and how often they
// touched the battle. Game time is stepped through the global time scale.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/FSStatus.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/skills/Skill10.h"
#include "game/battle/skills/Skill12.h"
#include "game/battle/skills/Skill7.h"
#include "game/battle/skills/Skill9.h"
#include "game/battle/skills/SkillCast.h"
#include "game/battle/skills/SkillKinds.h"
#include "game/data/CopyTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/BattleGuide.h"
#include "game/profile/Skill.h"
#include "game/profile/User.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/battle/BattleFixture.h"

// A spawned object of a skill.
class Spawned : public CFSBaseBullet {
 public:
  static Spawned* make(const std::string& kind, int id) {
    auto* s = engine::createWith<Spawned>([&](Spawned& o) { return o.init(); });
    if (!s) return nullptr;
    s->m_kind = kind;
    s->m_id = id;
    if (kind == skillkind::kWheel) s->setContentSize(engine::Size(162.f, 162.f));
    s_made.push_back(s);
    return s;
  }
  void initBase(float speed, float angle, float) override {
    m_launchSpeed = speed;
    m_launchAngle = angle;
  }
  void onEnter() override {
    CFSBaseBullet::onEnter();
    m_enteredAt = getPosition();
  }
  // Left alone by the battle's edges: the skills place these themselves.
  bool isOutScreenDead() const override { return false; }

  std::string m_kind;
  int m_id = 0;
  float m_launchSpeed = 0.f;
  float m_launchAngle = 0.f;
  engine::Vec2 m_enteredAt;

  // Every stand-in made in the test, held.
  inline static std::vector<engine::RefPtr<Spawned>> s_made;
  static std::vector<Spawned*> made(const std::string& kind) {
    std::vector<Spawned*> out;
    for (const engine::RefPtr<Spawned>& s : s_made)
      if (s->m_kind == kind) out.push_back(s.get());
    return out;
  }
  static void clear() { s_made.clear(); }

 private:
  friend class engine::Creator;
  Spawned() = default;
};

class SkillTest : public BattleFixture {
 protected:
  explicit SkillTest(unsigned equippedSkill = 7) : BattleFixture(Content::Pack) {
    loadDragonSheets();
    CUser* user = CUser::instance();
    for (const SBattleGuide& guide : kBattleGuides) user->*guide.flag = true;
    user->m_guidedBattleDone = true;
    for (unsigned tid = 1; tid <= 6; ++tid) user->Addskill(CSkill::create(tid));
    user->setequipedskillId(equippedSkill);
    // A level that only waits: nothing spawns but what the test adds.
    auto level = std::make_unique<CTGameCopy>();
    level->m_BatchSpeed = 100.f;
    level->m_BatchLinked = "delayTime(1000000)end()";
    CTCopyManager::instance()->m_copies["xml/copy/copy15.xml"] = std::move(level);
    user->setselectStageID(15);
    Skill7::resetShared();
    Skill9::resetShared();
    Skill10::resetShared();
    Skill12::resetShared();
    registerStandIns();
  }
  ~SkillTest() override {
    world.director()->end();
    CFightScene::setOlderSkillClass(0);
    Spawned::clear();
  }

  template <const char* Kind>
  static CFSObject* makeStandIn(int id) {
    return Spawned::make(Kind, id);
  }
  template <const char*... Kinds>
  static void registerKinds() {
    (registerFightKind(Kinds, &makeStandIn<Kinds>, FightKindForm::Id), ...);
  }
  static void registerStandIns() {
    using namespace skillkind;
    registerKinds<kWheel, kSwordTrail, kLaser, kTornado, kThunder, kThunderBall, kThunderFrame, kSanDanBo, kYuanQiDan,
                  kQigong, kThunderExplore, kAwakeWave, kBodyBomb, kHailstone, kIceShockwave, kBlackHole,
                  kBlackDragonTrack, kFireWall, kFireBall, kFireExplore>();
  }

  // The real battle with the player's dragon at full energy.
  void enterPlayerBattle() {
    battle = CFightScene::create(nullptr, false);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(battle);
    world.run(scene);
    hero = dynamic_cast<CFSBaseHero*>(battle->getHero());
    ASSERT_NE(hero, nullptr);
    fillEnergy();
  }
  void fillEnergy() { hero->setCurEN(hero->getBaseEN()); }

  static float timeScale() { return engine::Director::instance()->getScheduler()->getTimeScale(); }
  // Steps frames until the seconds of game time have passed.
  void stepGame(float seconds) {
    float passed = 0.f;
    while (passed < seconds - 1e-5f) {
      passed += world.frameInterval() * timeScale();
      world.step();
    }
  }
  SkillCast* skill() const { return dynamic_cast<SkillCast*>(battle->getSkill()); }
  void cast() { world.pressKey(engine::KeyCode::KEY_KP_ENTER); }

  CFightScene* battle = nullptr;  // the real battle, in place of the fixture's double
  CFSBaseHero* hero = nullptr;
};

// An enemy on the screen with hit points, for the strikes.
class Target : public CFSObject, public IFightEnemy {
 public:
  static Target* make(int hp, const engine::Vec2& at) {
    auto* t = engine::createWith<Target>([](Target& o) { return o.init(); });
    t->m_baseHP = t->m_curHP = hp;
    t->m_record.m_Score = 70;
    t->setPosition(at);
    return t;
  }
  bool isEnemy() const override { return true; }
  bool isOutScreenDead() const override { return false; }
  const CTEnemy* getTEnemy() const override { return &m_record; }
  void _delHpAnim(int delta, float) override { m_hpAnims.push_back(delta); }
  void collideSuccess(CFSObject*, SOBBResult&, float) override {}

  CTEnemy m_record;
  std::vector<int> m_hpAnims;

 private:
  friend class engine::Creator;
  Target() = default;
};

// A fixture per equipped skill id.
template <unsigned Id>
class SkillTestOf : public SkillTest {
 protected:
  SkillTestOf() : SkillTest(Id) {}
};

inline float angleOf(const engine::Vec2& v) {
  float a = std::atan2(v.y, v.x) * 180.f / float(M_PI);
  return a < 0.f ? a + 360.f : a;
}
