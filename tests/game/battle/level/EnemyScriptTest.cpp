// Enemy skill scripts: reading the list and the script language, the weighted
// draw, the attack event's jump and a script run frame by frame against the
// skeleton's animation.

#include <cmath>
#include <iterator>

#include "engine/scene/ParticleSystem.h"
#include "tests/game/battle/level/EnemyFixture.h"

using engine::Vec2;

namespace {

// Checks how the text of an enemy's skill scripts becomes steps, and how those steps are chosen
// and run. Most tests need no AI: they hand text to a _CSELinkedManager, which holds the weighted
// scripts and their cooldowns, or to a single _CSELinked, and then read or set its steps and index
// directly. The last two spawn an enemy with an AI record and step the world, so that EffectDelay,
// the draw and the skeleton's events drive the script. Tables are written before enter(), and
// draws come from the shared generator, which is reseeded just before each one.
const char* kindName(emSkillEffect kind) {
  // The kind's value is the index, so the names must keep the order of emSkillEffect, and a new
  // kind needs its name at the matching place.
  static const char* const names[] = {"action",     "bullet",     "impact",   "delay",    "lockMove",
                                      "lockFlash",  "callMeteo",  "callEnemy", "callBullet", "tracking",
                                      "shield",     "multiple",   "gun",      "hint"};
  return names[int(kind)];
}

// Joins the kinds with single spaces in script order; a script without steps gives an empty
// string.
std::string kinds(const _CSELinked& linked) {
  std::string out;
  for (const auto& step : linked.m_effects) out += std::string(out.empty() ? "" : " ") + kindName(step->kind());
  return out;
}

// Each set has only a record 1, so a script that asks for another number finds none. The lists mix
// filled items with empty and unknown ones, and the expected sizes in the argument test depend on
// that mix.
const char* const kSkills =
    "<impact><TID>1</TID><Distance>300</Distance><Speed>600</Speed><Hurt>40</Hurt><AbsorbEN>2</AbsorbEN>"
    "<expsBack>back(\"pt(100,120)pt(250,-80)speed(400)\")back(\"\")back(\"pt(1,2)pt(3,4)pt(5,6)\")</expsBack>"
    "</impact>"
    "<callMeteo><TID>1</TID><expsMeteo>barrier_warnMeteo(1)</expsMeteo>"
    "<expsCallPointList>call(\"pt(10,20)delayTime(0.4)pt(30,40)x(1)\")call(\"\")call(\"pt(5,5)\")</expsCallPointList>"
    "</callMeteo>"
    "<callEnemy><TID>1</TID><MaxCount>3</MaxCount><BatchEnd>1</BatchEnd>"
    "<expsCallEnemyLinked>call(\"callTo(1,0,500,300)\",\"enemy(1)\",\"ai(1)\")call(\"\",\"enemy(1)\",\"\")</expsCallEnemyLinked>"
    "</callEnemy>"
    "<callBullet><TID>1</TID><Follow>1</Follow><expsCallRes>res(1.5,0.25)</expsCallRes>"
    "<expsCallBulletLinked>rand_call(\"bullet_common(1,0,0)delayTime(0.2)bullet_common(1,5,5)\")other(\"x(1)\")"
    "</expsCallBulletLinked></callBullet>"
    "<trackingExplosive><TID>1</TID><BeginAtgle>90</BeginAtgle><Speed>100</Speed><Hurt>30</Hurt>"
    "<AbsorbEN>1</AbsorbEN></trackingExplosive>";

class EnemyScript : public EnemyBattle {
 protected:
  // Runs before the test's body, so the records are in place when the body calls enter(). A test
  // that needs further records writes the whole table again first.
  void SetUp() override { writeTable("enemy_skill.xml", kSkills); }
};

TEST_F(EnemyScript, TheListGivesOneScriptPerValidEffectItem) {
  enter();
  _CSELinkedManager manager;
  // Three of the eight items remain. Weights of 0 and -1, an item without a script, one with four
  // arguments and one not named "effect" are dropped.
  manager.init(
      "effect(0.5,\"delayTime(1)\")effect(0.5,\"cd(0,3)\",\"bullet_common(1,0,0)\")effect(0,\"delayTime(1)\")"
      "effect(-1,\"delayTime(1)\")effect(0.2)effect(0.2,\"a\",\"b\",\"c\")other(1,\"delayTime(1)\")"
      "effect(0.4,\"x(1)\",\"delayTime(2)\")");
  ASSERT_EQ(manager.getLinkeds().size(), 3u);
  const _CSELinked& first = *manager.getLinkeds()[0];
  const _CSELinked& second = *manager.getLinkeds()[1];
  const _CSELinked& third = *manager.getLinkeds()[2];
  EXPECT_FLOAT_EQ(first.m_weight, 0.5f);
  EXPECT_FLOAT_EQ(first.m_cd, 0.f);
  EXPECT_TRUE(first.isReady());
  // The counter starts at 0 rather than full, so a script with a cooldown has to wait 3 s before
  // its first run too.
  EXPECT_FLOAT_EQ(second.m_cd, 3.f);
  EXPECT_FLOAT_EQ(second.m_cdCounter, 0.f);
  EXPECT_FALSE(second.isReady());
  EXPECT_EQ(kinds(second), "bullet");
  // A third argument without "cd" gives no cooldown.
  EXPECT_FLOAT_EQ(third.m_cd, 0.f);
  EXPECT_EQ(kinds(third), "delay");

  // The cooldown counts up only while the script is not running, up to the cooldown.
  manager.getLinkeds()[1]->m_running = true;
  manager.updateCooldowns(2.f);
  EXPECT_FLOAT_EQ(second.m_cdCounter, 0.f);
  manager.getLinkeds()[1]->m_running = false;
  manager.updateCooldowns(2.f);
  // 2 + 2 = 4 s have been counted by now, but the counter stops at the cooldown of 3.
  manager.updateCooldowns(2.f);
  EXPECT_FLOAT_EQ(second.m_cdCounter, 3.f);
  EXPECT_TRUE(second.isReady());

  // A second init replaces the list rather than adding to it: one script, not four. The references
  // taken above no longer belong to the manager's list, so they must not be used from here on.
  manager.init("effect(1,\"delayTime(1)\")");
  EXPECT_EQ(manager.getLinkeds().size(), 1u);
}

TEST_F(EnemyScript, EveryItemOfTheLanguageMakesItsStep) {
  enter();
  // Different bullet items share one kind of step, and any skill_bullet_ name counts as one.
  // Unknown names make no step, with or without the skill_ prefix.
  struct Case {
    const char* script;
    const char* kinds;
  } cases[] = {
      {"delayTime(1)lockMove(0.5,20)lockFlash(1)action(attack,1)", "delay lockMove lockFlash action"},
      {"bullet_common(1,0,0)skill_bullet_x(2)bullet_laser(1,0,0)", "bullet bullet bullet"},
      {"skill_impact(1,0,0)skill_callMeteo(1)skill_callEnemy(1)skill_callBullet(1)",
       "impact callMeteo callEnemy callBullet"},
      {"skill_trackingExplosive(1)skill_shield(1,0,0)skill_multipleImpact(1,0,0)gun(gun_bone,90)hint(1,a.png,,0,0)",
       "tracking shield multiple gun hint"},
      {"unknown(1)skill_other(2)", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    _CSELinked linked;
    linked._init(c.script);
    EXPECT_EQ(kinds(linked), c.kinds);
  }
}

TEST_F(EnemyScript, StepsTakeTheirArgumentsAndTheirRecordsWork) {
  enter();
  _CSELinked linked;
  linked._init(
      "skill_impact(1,7,8)skill_callMeteo(1)skill_callEnemy(1)skill_callBullet(1)skill_trackingExplosive(1)"
      "hint(2,pic.png,sound/warn.wav,3,4)hint(2,pic.png,sound/warn,0,0)hint(2,pic.png,,0,0)skill_impact(9,0,0)"
      "lockMove(0.25,40)gun(gun_bone,90)");
  // The casts below are unchecked and go by position, so this count guards the indexes. An item
  // added to the middle of the script shifts every index after it.
  ASSERT_EQ(linked.getStepCount(), 11);
  auto* impact = static_cast<_CSEImpact*>(linked.m_effects[0].get());
  ASSERT_NE(impact->m_record, nullptr);
  EXPECT_EQ(impact->m_exps, "skill_impact(1,7,8)");
  EXPECT_FLOAT_EQ(impact->m_x, 7.f);
  // An empty "back" makes no curve; a third point replaces the second.
  ASSERT_EQ(impact->m_backs.size(), 2u);
  EXPECT_EQ(impact->m_backs[0].m_first, Vec2(100.f, 120.f));
  EXPECT_EQ(impact->m_backs[0].m_second, Vec2(250.f, -80.f));
  EXPECT_FLOAT_EQ(impact->m_backs[0].m_speed, 400.f);
  EXPECT_EQ(impact->m_backs[1].m_second, Vec2(5.f, 6.f));
  EXPECT_FLOAT_EQ(impact->m_backs[1].m_speed, 0.f);

  auto* meteo = static_cast<_CSECallMeteo*>(linked.m_effects[1].get());
  // Of the three calls the empty one makes no list. In the first, x(1) is skipped, which leaves
  // point, pause, point: kind 0 is a point and kind 1 a pause.
  ASSERT_EQ(meteo->m_lists.size(), 2u);
  ASSERT_EQ(meteo->m_lists[0].size(), 3u);
  EXPECT_EQ(meteo->m_lists[0][0].m_kind, 0);
  EXPECT_EQ(meteo->m_lists[0][0].m_point, Vec2(10.f, 20.f));
  EXPECT_EQ(meteo->m_lists[0][1].m_kind, 1);
  EXPECT_FLOAT_EQ(meteo->m_lists[0][1].m_seconds, 0.4f);

  auto* callEnemy = static_cast<_CSECallEnemy*>(linked.m_effects[2].get());
  // Here an empty first argument does not drop the call, so both remain.
  EXPECT_EQ(callEnemy->m_items.size(), 2u);

  auto* callBullet = static_cast<_CSECallBullet*>(linked.m_effects[3].get());
  // Only rand_call makes a list; its items stay as text, pauses included.
  ASSERT_EQ(callBullet->m_lists.size(), 1u);
  EXPECT_EQ(callBullet->m_lists[0],
            (std::vector<std::string>{"bullet_common(1,0,0)", "delayTime(0.2)", "bullet_common(1,5,5)"}));
  EXPECT_FLOAT_EQ(callBullet->m_portalScale, 1.5f);
  EXPECT_FLOAT_EQ(callBullet->m_portalDelay, 0.25f);

  auto* tracking = static_cast<_CSETrackingExplode*>(linked.m_effects[4].get());
  // The start angle of 90 degrees at speed 100 gives (100 cos 90, 100 sin 90) = (0, 100). The
  // cosine is not exactly 0 in floating point, hence the tolerance.
  EXPECT_NEAR(tracking->m_startVelocity.x, 0.f, 1e-4f);
  EXPECT_NEAR(tracking->m_startVelocity.y, 100.f, 1e-4f);

  // The hint's sound is the name up to its first "." with ".ogg"; empty stays empty.
  auto* hint = static_cast<_CSEHint*>(linked.m_effects[5].get());
  EXPECT_EQ(hint->m_sound, "sound/warn.ogg");
  EXPECT_EQ(hint->m_picture, "pic.png");
  EXPECT_EQ(hint->m_position, Vec2(3.f, 4.f));
  EXPECT_EQ(static_cast<_CSEHint*>(linked.m_effects[6].get())->m_sound, "sound/warn.ogg");
  EXPECT_EQ(static_cast<_CSEHint*>(linked.m_effects[7].get())->m_sound, "");
  // A record the table lacks stays null.
  EXPECT_EQ(static_cast<_CSEImpact*>(linked.m_effects[8].get())->m_record, nullptr);
  auto* lock = static_cast<_CSELockMove*>(linked.m_effects[9].get());
  EXPECT_FLOAT_EQ(lock->m_chance, 0.25f);
  EXPECT_FLOAT_EQ(lock->m_extra, 40.f);
  EXPECT_FLOAT_EQ(static_cast<_CSEGun*>(linked.m_effects[10].get())->m_turnSpeed, 90.f);
}

TEST_F(EnemyScript, TheDrawWalksUnnormalisedWeightsAndPassesOnToTheNextReady) {
  enter();
  _CSELinkedManager manager;
  manager.init("effect(0.3,\"delayTime(1)\")effect(0.3,\"cd(0,5)\",\"delayTime(2)\")effect(0.3,\"delayTime(3)\")");
  _CSELinked* a = manager.getLinkeds()[0].get();
  _CSELinked* c = manager.getLinkeds()[2].get();
  // The running sums are 0.3, 0.6 and 0.9. Each range stays 0.01 clear of them, so rounding in the
  // sums cannot move a draw to the neighbouring script.
  struct Case {
    float lo, hi;
    _CSELinked* expected;
  } cases[] = {
      {0.f, 0.29f, a},
      // The second is drawn but cooling down: the draw passes on to the third.
      {0.31f, 0.59f, c},
      {0.61f, 0.89f, c},
      // Weights sum to 0.9: the rest picks nothing.
      {0.91f, 1.f, manager.getDefault()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lo);
    // Has to come directly before randGet: any other use of the generator in between would take
    // the number that was sought.
    seedNextDraw(k.lo, k.hi);
    EXPECT_EQ(manager.randGet(true, true, nullptr), k.expected);
  }
  // The default script has no steps, so a draw that picks nothing leaves the enemy without a skill
  // to run.
  EXPECT_TRUE(manager.getDefault()->m_effects.empty());
}

TEST_F(EnemyScript, ScriptsWithAShieldAreLeftOutWhileAShieldIsUp) {
  writeTable("enemy_skill.xml", std::string(kSkills) + "<shield><TID>1</TID><Duration>1</Duration></shield>");
  enter();
  _CSELinkedManager manager;
  manager.init("effect(0.5,\"skill_shield(1,0,0)\")effect(0.5,\"delayTime(1)\")");
  seedNextDraw(0.f, 0.4f);
  EXPECT_EQ(manager.randGet(true, true, nullptr), manager.getLinkeds()[0].get());
  // The same range as before, so only the first flag can change the result: the draw still lands
  // on the shield script but passes on to the second.
  seedNextDraw(0.f, 0.4f);
  EXPECT_EQ(manager.randGet(false, true, nullptr), manager.getLinkeds()[1].get());

  // The shield is the second step here, so the whole script is searched and not just its start.
  // With no other script to pass on to, the default is returned.
  manager.init("effect(1,\"delayTime(1)skill_shield(1,0,0)\")");
  seedNextDraw(0.f, 0.4f);
  EXPECT_EQ(manager.randGet(false, true, nullptr), manager.getDefault());
}

TEST_F(EnemyScript, ACallWithABatchLimitWaitsForTheBatchToDieOut) {
  enter();
  _CSELinked linked;
  linked._init("skill_callEnemy(1)");
  // MaxCount 3, BatchEnd, two items: 0 + 2 <= 3 is allowed without filling the batch.
  EXPECT_TRUE(linked.canCallEnemy(battle));
  auto* step = static_cast<_CSECallEnemy*>(linked.m_effects[0].get());
  EXPECT_FALSE(step->m_batchFull);
  // The living enemies of a call are found by this id, which has to equal the record's TID.
  for (int i = 0; i < 2; ++i) spawn(Vec2(500.f, 100.f + 50.f * i))->m_skillCallId = 1;
  EXPECT_FALSE(linked.canCallEnemy(battle));  // 2 + 2 > 3
  for (CFSObject* o : all<CFSObject>()) o->removeFromParentAndCleanup(true);
  spawn(Vec2(500.f, 100.f))->m_skillCallId = 1;
  // 1 + 2 = 3 fills the batch: allowed once, then not until none is left.
  EXPECT_TRUE(linked.canCallEnemy(battle));
  // Asking is what marks the batch as full, so canCallEnemy changes the step, and an extra call to
  // it here could change the answers below.
  EXPECT_TRUE(step->m_batchFull);
  for (CFSObject* o : all<CFSObject>()) o->removeFromParentAndCleanup(true);
  spawn(Vec2(500.f, 100.f))->m_skillCallId = 1;
  // By number alone 1 + 2 = 3 would fit again; the full batch refuses it while one enemy lives.
  EXPECT_FALSE(linked.canCallEnemy(battle));
  for (CFSObject* o : all<CFSObject>()) o->removeFromParentAndCleanup(true);
  EXPECT_TRUE(linked.canCallEnemy(battle));
}

TEST_F(EnemyScript, CallLimitsByMaximumAndBatch) {
  enter();
  // Each call adds two items. With a maximum of 4, two alive give 2 + 2 = 4 and are allowed, three
  // give 5 and are not. A maximum of 0 sets no limit and -1 forbids the call even with nobody
  // alive. A batch without a maximum is allowed only when none is left.
  struct Case {
    int maxCount;
    bool batch;
    int alive;
    bool allowed;
  } cases[] = {
      {0, false, 5, true}, {4, false, 2, true}, {4, false, 3, false}, {-1, false, 0, false},
      {0, true, 0, true},  {0, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxCount) + (c.batch ? " batch " : " ") + std::to_string(c.alive));
    // Enemies of the previous case carry the same id and would be counted again.
    for (CFSObject* o : all<CFSObject>()) o->removeFromParentAndCleanup(true);
    for (int i = 0; i < c.alive; ++i) spawn(Vec2(500.f, 100.f))->m_skillCallId = 7;
    CTSkillCallEnemy record;
    record.TID = 7;
    record.m_MaxCount = c.maxCount;
    record.m_BatchEnd = c.batch;
    _CSECallEnemy step;
    // The step only points to the record, which is declared first and so outlives it.
    step.m_record = &record;
    _expressions("call(\"\",\"enemy(1)\",\"\")delayTime(1)", step.m_items);  // pauses count too
    EXPECT_EQ(step.canCallEnemy(battle), c.allowed);
  }
}

TEST_F(EnemyScript, AnAttackEventJumpsToTheNearestAttackStep) {
  enter();
  // The nearest step is not simply the closest one: the step after the current one is tried before
  // the current one itself. The search reaches three steps ahead but not four, and when it finds
  // no attack step the index stays.
  struct Case {
    const char* script;
    int index;
    int expected;
  } cases[] = {
      {"action(a,0)delayTime(1)bullet_common(1,0,0)", 0, 2},  // +1 delay, 0 action, -1 none, +2 bullet
      {"bullet_common(1,0,0)action(a,0)delayTime(1)", 1, 0},  // -1 before +2
      {"action(a,0)bullet_common(1,0,0)bullet_common(1,0,0)", 1, 2},  // +1 before the step itself
      {"bullet_common(1,0,0)delayTime(1)", 0, 0},
      {"action(a,0)delayTime(1)delayTime(1)delayTime(1)bullet_common(1,0,0)", 0, 0},  // +4 is too far
      {"action(a,0)delayTime(1)delayTime(1)bullet_common(1,0,0)", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    _CSELinked linked;
    linked._init(c.script);
    linked.m_index = c.index;
    // With every step marked as started, a cleared flag afterwards can only come from the jump.
    for (const auto& step : linked.m_effects) step->m_started = true;
    linked.resumeAtk();
    EXPECT_EQ(linked.m_index, c.expected);
    // The step jumped to starts afresh.
    if (c.expected != c.index) {
      EXPECT_FALSE(linked.getCurSkillEffect()->m_started);
    }
  }
  _CSELinked empty;
  // Without steps there is nothing to search, and the index has to stay at 0.
  empty.resumeAtk();
  EXPECT_EQ(empty.m_index, 0);
}

TEST_F(EnemyScript, RandomIntLiesInTheHalfOpenRange) {
  // Equal bounds leave an empty range, and the bound itself is returned.
  EXPECT_EQ(RandomInt(4, 4), 4);
  bool sawLow = false;
  for (int i = 0; i < 200; ++i) {
    // The bounds may come in either order: (3, 0) draws from 0, 1 and 2.
    const int a = RandomInt(3, 0), b = RandomInt(-2, 2);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 3);
    EXPECT_GE(b, -2);
    EXPECT_LT(b, 2);
    // The checks above would also pass if the lower bound were never drawn. With four possible
    // values, 200 draws are all but certain to hit it.
    sawLow = sawLow || b == -2;
  }
  EXPECT_TRUE(sawLow);
}

// action(attack), then a bullet at the animation's attack event, ended by the
// end of the attack animation; then "idle" and the next draw after EffectDelay.
TEST_F(EnemyScript, AScriptRunsFrameByFrameWithTheAnimation) {
  writeTable("ai.xml", ai(1, "effect(1,\"action(attack,0)bullet_common(1,0,0)\")", "", 0.5f));
  enter();
  CFSEnemy* enemy = spawn(Vec2(600.f, 240.f), "ai(1)");
  world.step(1);  // the first frame chooses the plan
  EXPECT_EQ(enemy->getAIId(), 1u);
  EXPECT_FALSE(enemy->getCurLinked()->hasSteps());
  // The first draw comes EffectDelay after the plan.
  world.stepSeconds(0.45f);
  // One frame and 0.45 s are still short of the 0.5 s delay; the next 0.1 s goes past it.
  EXPECT_FALSE(enemy->getCurLinked()->m_running);
  world.stepSeconds(0.1f);
  ASSERT_TRUE(enemy->getCurLinked()->m_running);
  world.step(1);
  EXPECT_EQ(track0(enemy), "attack");
  EXPECT_EQ(enemy->getCurLinked()->m_index, 0);
  EXPECT_EQ(bullets(), 0u);
  // The attack event at 0.3 s moves the script to the bullet, fired on the next frame.
  world.stepSeconds(0.35f);
  EXPECT_EQ(enemy->getCurLinked()->m_index, 1);
  EXPECT_EQ(bullets(), 1u);
  // The attack animation's end (0.6 s) ends the bullet step and the script.
  int frames = 0;
  // The limit of 20 frames ends the loop if the script never stops, and the upper bound below then
  // fails.
  while (enemy->getCurLinked()->m_running && frames < 20) {
    world.step(1);
    ++frames;
  }
  // About 0.25 s after the event's frame, not at once.
  EXPECT_GE(frames, 8);
  // 0.25 s at 40 frames a second is 10 frames, with two to spare on either side.
  EXPECT_LE(frames, 12);
  EXPECT_FALSE(enemy->getCurLinked()->hasSteps());
  EXPECT_EQ(bullets(), 1u);
  world.step(1);
  EXPECT_EQ(track0(enemy), "idle");
  // The script's next run comes after EffectDelay again.
  world.stepSeconds(0.4f);
  // Counted from the script's end, one frame and 0.4 s are again short of 0.5 s, so the delay
  // starts over after a run.
  EXPECT_FALSE(enemy->getCurLinked()->m_running);
  world.stepSeconds(0.15f);
  EXPECT_TRUE(enemy->getCurLinked()->m_running);
}

TEST_F(EnemyScript, ParticleEventsPlaceTheirFilesFromInsideTheContent) {
  // A duration of -1 keeps the emitter running without end, so it is still a child of the enemy
  // when the children are looked at.
  world.writeContent("fx.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>maxParticles</key><integer>4</integer><key>duration</key><real>-1</real>
<key>particleLifespan</key><real>1</real><key>emitterType</key><integer>0</integer></dict></plist>)");
  writeTable("ai.xml", ai(1, "effect(1,\"action(cast,0)delayTime(5)\")", "", 0.1f));
  enter();
  CFSEnemy* enemy = spawn(Vec2(600.f, 240.f), "ai(1)");
  // The enemy's other children, such as its skeleton, are passed over by the cast.
  auto particles = [enemy] {
    std::vector<engine::Vec2> at;
    for (engine::Node* child : enemy->getChildren())
      if (dynamic_cast<engine::ParticleSystem*>(child)) at.push_back(child->getPosition());
    return at;
  };
  // The draw comes after 0.1 s and the event 0.1 s into the animation, so 0.3 s is past both and
  // still within the 0.6 s of "cast".
  world.stepSeconds(0.3f);
  ASSERT_EQ(track0(enemy), "cast");
  // The file outside the content root is not read.
  EXPECT_EQ(particles(), (std::vector<engine::Vec2>{Vec2(5.f, 6.f)}));
}

}  // namespace
