#pragma once
// A headless battle for enemies that run skill scripts and AI plans: a small
// skeleton ("idle" looping, "attack" of 0.6 s with an "attack" event at
// 0.3 s, "cast" of 0.6 s with a "particle" event, a bone "gun_bone"), and
// the enemy, AI and enemy skill tables written per test.

#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/SkillScript.h"
#include "game/data/AiTable.h"
#include "game/data/BarrierTable.h"
#include "game/data/EnemySkillTable.h"
#include "tests/support/battle/BattleFixture.h"

class EnemyBattle : public LevelBattleFixture {
 protected:
  EnemyBattle() {
    world.writeContent("spine/e.json", R"json({"skeleton":{"width":40,"height":40},
      "bones":[{"name":"root"},{"name":"gun_bone","parent":"root","rotation":150}],
      "slots":[],"skins":{"default":{}},
      "events":{"attack":{},"particle":{"string":""}},
      "animations":{
        "idle":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":0}]}}},
        "attack":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":0.6,"angle":0}]}},
                  "events":[{"time":0.3,"name":"attack"}]},
        "cast":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":0.6,"angle":0}]}},
                "events":[{"time":0.1,"name":"particle","string":"particle(fx.plist,5,6)par(/etc/x.plist,0,0)"}]}}})json");
    world.writeContent("spine/e.atlas", "\ne.png\nsize: 2,2\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n");
    writeTable("bullet.xml", commonRecord(1, 50.f, 180.f, 5));
    writeTable("enemy.xml", enemy(1, "1000"));
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(1000)end()</BatchLinked>");
  }

  static std::string enemy(int tid, const std::string& hp) {
    return "<enemy><TID>" + std::to_string(tid) + "</TID><Type>0</Type><HP>" + hp +
           "</HP><CollideHurt>12</CollideHurt><AbsorbEN>3</AbsorbEN><SpinePathJson>spine/e.json</SpinePathJson>"
           "<SpinePathAtlas>spine/e.atlas</SpinePathAtlas><CollidesExps>obb(0,0,40,40)</CollidesExps></enemy>";
  }
  // An AI record: its scripts, its plan list and the seconds between draws.
  static std::string ai(int tid, const std::string& effects, const std::string& plans, float delay) {
    return "<ai><TID>" + std::to_string(tid) + "</TID><EffectDelay>" + std::to_string(delay) +
           "</EffectDelay><expsEffectList>" + effects + "</expsEffectList><expsPlanList>" + plans +
           "</expsPlanList></ai>";
  }
  static std::string point(const std::string& set, int tid, int x, int y, float radius = 0.f,
                           const std::string& effects = "") {
    return "<" + set + "><TID>" + std::to_string(tid) + "</TID><position>" + std::to_string(x) + "," +
           std::to_string(y) + "</position><effect_radius>" + std::to_string(radius) +
           "</effect_radius><expsEffectList>" + effects + "</expsEffectList></" + set + ">";
  }

  // An enemy of record 1 in the battle at p, its AI started with the text.
  CFSEnemy* spawn(const engine::Vec2& p, const std::string& aiText = "", const std::string& effects = "") {
    CFSEnemy* enemy = CFSEnemy::create(1);
    enemy->setPosition(p);
    enemy->m_effectExps = effects;
    battle->addChild(enemy);
    if (!aiText.empty()) enemy->AI(aiText);
    return enemy;
  }

  // Reseeds the battle's generator so that its next RandomFloat(0, 1) lies in [lo, hi).
  static void seedNextDraw(float lo, float hi) {
    for (long seed = 1;; ++seed) {
      engine::globalRandom().seed(seed);
      const float r = float(engine::globalRandom().nextLong()) / 2147483648.f;
      if (r >= lo && r < hi) {
        engine::globalRandom().seed(seed);
        return;
      }
    }
  }

  static std::string track0(const CFSEnemy* enemy) {
    const auto* entry = enemy->getSkeleton() ? enemy->getSkeleton()->getCurrent(0) : nullptr;
    return entry ? entry->animationName() : std::string();
  }

  size_t bullets() const { return count([](const CFSObject* o) { return o->isBullet(); }); }
  size_t enemies() const { return count([](const CFSObject* o) { return o->isEnemy(); }); }
  template <class Pick>
  size_t count(const Pick& pick) const {
    size_t n = 0;
    for (CFSObject* o : all<CFSObject>()) n += pick(o) ? 1 : 0;
    return n;
  }
};
