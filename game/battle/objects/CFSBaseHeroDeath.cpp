// The dragon's death (shake, fall, grey sweep from head to tail) and revival.

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/DragonNode.h"
#include "game/battle/objects/Shake.h"

using engine::Vec2;

namespace {

constexpr int kDeathFallTag = 0x44454144;  // the fall of Dead, stopped by Revive
constexpr float kFallTo = -340.f;
constexpr float kFallSpeed = 500.f;
constexpr float kGreyDelay = 0.3f;
constexpr float kGreySweep = 0.3f;
const Vec2 kRevivePlace(0.f, 240.f);
const Vec2 kReviveBody(-10.f, 240.f);

}  // namespace

float CFSBaseHero::Dead() {
  addStatus(FS_DEAD);
  pauseBullet();
  // Fall time is distance over speed, so the dragon drops equally fast from any height: from y =
  // 240 it is (240 + 340) / 500 = 1.16 s, and the method returns 1.96 s.
  const float fall = (getPositionY() - kFallTo) / kFallSpeed;
  // The steps before the fall take 0.4 + 0.2 + 0.15 = 0.75 s, so the 0.8 s added to the returned
  // time covers them with 0.05 s to spare.
  engine::Action* death = engine::Sequence::create(
      {engine::DelayTime::create(0.4f), Shake::create(0.2f, 4.f, 4.f), engine::DelayTime::create(0.15f),
       engine::MoveTo::create(fall, Vec2(getPositionX(), kFallTo))});
  death->setTag(kDeathFallTag);
  runAction(death);

  // The index is rewound for each death, since an earlier sweep leaves it further down the body.
  m_greyIndex = 1;
  const int segments = m_dragon ? int(m_dragon->getNodeCount()) : 0;
  // With two segments or fewer the interval's divisor would be zero or negative, so no sweep is
  // scheduled. With 12 segments a step comes every 0.3 / 10 = 0.03 s.
  if (segments > 2) {
    schedule([this](float dt) { _dragonGrey(dt); }, "_dragonGrey", kGreySweep / float(segments - 2),
             unsigned(segments - 2), kGreyDelay);
  }
  _back_drop(Vec2(0.f, 0.f));
  return fall + 0.8f;
}

void CFSBaseHero::_dragonGrey(float) {
  if (!m_dragon) return;
  engine::Program* grey = m_greyProgram.get();
  if (const DragonNode* segment = m_dragon->GetDragonNode(size_t(m_greyIndex))) {
    if (segment->getSprite()) segment->getSprite()->setProgram(grey);
  }
  engine::Sprite* part = nullptr;
  // The horn, hand and leg sprites are separate from the segment sprites, so each turns grey in
  // the same step as the segment whose index is given here.
  switch (m_greyIndex) {
    case 1: part = m_dragon->getCorner(); break;
    case 3: part = m_dragon->getHandR(); break;
    case 4: part = m_dragon->getHandL(); break;
    case 9: part = m_dragon->getLegR(); break;
    case 10: part = m_dragon->getLegL(); break;
    default: break;
  }
  if (part) part->setProgram(grey);
  ++m_greyIndex;
}

void CFSBaseHero::Revive() {
  // A revival before the fall or the sweep has ended stops them where they are.
  stopActionByTag(kDeathFallTag);
  unschedule("_dragonGrey");
  delStatus(FS_DEAD);
  timeInvincible(3.f);
  resumeBullet();
  setPosition(kRevivePlace);
  SetDragonPostion(kReviveBody);
  // The move is relative, so it must start after both placements above.
  runAction(engine::MoveBy::create(1.f, Vec2(150.f, 0.f)));
  // Without a body only the colours are skipped; status, bullets and position are already
  // restored.
  if (!m_dragon) return;
  _eachSegmentSprite([](engine::Sprite* sprite) { sprite->setProgram(nullptr); });
  for (engine::Sprite* part : {m_dragon->getHandR(), m_dragon->getHandL(), m_dragon->getLegR(), m_dragon->getLegL(),
                               m_dragon->getCorner()}) {
    if (part) part->setProgram(nullptr);
  }
}
