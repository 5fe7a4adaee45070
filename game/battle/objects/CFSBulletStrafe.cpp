/*
 * Uses plain child nodes as turning angle holders: endless actions swing them, and _intervalOut()
 * reads their rotation at each shot. The same actions report finished sweeps to _strafeCount(),
 * which removes the strafe when there are enough. _launch() picks the firing point from the launch
 * code and puts the bullets on the field node, so they fly on after the strafe has left.
 */
#include "game/battle/objects/CFSBulletStrafe.h"

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSHeroFiring.h"
#include "game/data/BulletTable.h"
#include "game/data/Expressions.h"

using engine::Vec2;

CFSBulletStrafe* CFSBulletStrafe::create(unsigned tid) {
  const CTBulletStrafe* record = CTBulletManager::instance()->m_strafeMap.find(tid);
  return record ? engine::create<CFSBulletStrafe>(record) : nullptr;
}

bool CFSBulletStrafe::init(const CTBulletStrafe* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  return true;
}

// From -30 with a sweep of 60 the launcher turns to 30 and back to -30, taking Duration each way.
// It reports once per round trip, or after each way when countEachWay is set.
void CFSBulletStrafe::_addLauncher(float start, float sweep, bool countEachWay) {
  engine::Node* launcher = engine::Node::create();
  addChild(launcher);
  m_launchers.push_back(launcher);
  if (m_timeFlag && m_heroActionManager && m_heroScheduler) {
    launcher->setActionManager(m_heroActionManager);
    launcher->setScheduler(m_heroScheduler);
  }
  launcher->setRotation(start);
  const float duration = m_record->m_Duration;
  const bool counts = m_record->m_StrafeCount > 0.f;
  const unsigned id = getObjectId();
  auto count = [this, id] { return engine::CallFunc::create([this, id] { _strafeCount(id); }); };
  std::vector<engine::FiniteTimeAction*> steps;
  steps.push_back(engine::RotateBy::create(duration, sweep));
  if (counts && countEachWay) steps.push_back(count());
  steps.push_back(engine::RotateBy::create(duration, -sweep));
  if (counts) steps.push_back(count());
  // The launcher is hidden during the pause because _intervalOut() skips hidden ones, so it holds
  // its fire.
  if (m_strafeInterval > 0.f) {
    steps.push_back(engine::Hide::create());
    steps.push_back(engine::DelayTime::create(m_strafeInterval));
    steps.push_back(engine::Show::create());
  }
  launcher->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

void CFSBulletStrafe::onEnter() {
  CFSBaseBullet::onEnter();
  const CTBulletStrafe& r = *m_record;
  if (m_launchers.empty()) {
    if (r.m_Sym) {
      // Both launchers start in the middle and swing outwards: for -30 and 30 they start at 0, one
      // turning to -30 and the other to 30.
      const float mid = (r.m_BeginAt + r.m_EndAt) * 0.5f;
      _addLauncher(mid, r.m_BeginAt - mid, true);
      _addLauncher(mid, r.m_EndAt - mid, true);
    } else {
      _addLauncher(r.m_BeginAt, r.m_EndAt - r.m_BeginAt, false);
    }
  }
  _intervalOut(0.f);
  // The first shot has just been fired above; the rest follow at even steps, so a Duration of 2
  // and a LaunchCount of 10 fire every 0.2 seconds. A count below 1 leaves that single shot.
  if (r.m_LaunchCount >= 1)
    schedule([this](float dt) { _intervalOut(dt); }, "_intervalOut", r.m_Duration / float(r.m_LaunchCount));
}

void CFSBulletStrafe::_intervalOut(float) {
  CFSObject* creator = getCreator();
  if (!creator) return;
  for (engine::Node* launcher : m_launchers) {
    if (!launcher->isVisible()) continue;
    const float angle = launcher->getRotation();
    // Type 1 fires twice from each launcher. For the dragon, codes 2 and 3 become ball launch
    // points 0 and 1; any other creator fires both from its centre.
    if (m_launchType == 1) {
      _launch(creator, 2, angle);
      _launch(creator, 3, angle);
    } else {
      _launch(creator, m_launchType, angle);
    }
  }
}

void CFSBulletStrafe::_launch(CFSObject* creator, int code, float angle) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field) return;
  Vec2 from;
  if (creator == field->getHero()) {
    auto* dragon = dynamic_cast<CFSHeroFiring*>(creator);
    if (!dragon) return;
    if (code == 0) {
      from = dragon->getHeadLaunch();
    } else if (code == 2 || code == 3) {
      from = dragon->getBallLaunch(code - 2);
    } else {
      return;
    }
  } else {
    from = creator->getCenterPosition();
  }
  ExpItemList calls;
  _expressions(m_record->m_expsBullet.c_str(), calls);
  CFSBattleField::ObjectList made;
  for (const ExpItem& call : calls) field->makeObjects(creator, call.first, call.second, made, m_timeFlag);
  for (CFSObject* object : made) {
    auto* bullet = dynamic_cast<CFSBaseBullet*>(object);
    if (!bullet) continue;
    bullet->setLaunchSet(true);
    bullet->setPositionOut(m_init + from);
    // The bullet keeps its own speed and takes only the angle from the launcher.
    bullet->initBase(bullet->getSpeed(), angle, 0.f);
    field->getFieldNode()->addChild(bullet);
  }
}

void CFSBulletStrafe::_strafeCount(unsigned id) {
  CFSBattleField* field = CFSBattleField::of(this);
  auto* strafe = dynamic_cast<CFSBulletStrafe*>(field ? field->findFSObject(id) : nullptr);
  if (!strafe) return;
  strafe->m_sweepCount += 1;
  // The limit covers all launchers together. With a StrafeCount of 3, one launcher leaves after
  // three round trips, while a symmetric pair leaves after six single turns, three for each.
  if (float(strafe->m_sweepCount) >= float(strafe->m_launchers.size()) * strafe->m_record->m_StrafeCount)
    strafe->removeFromParentAndCleanup(true);
}
