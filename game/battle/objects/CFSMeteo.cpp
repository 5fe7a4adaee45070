/*
 * Sets up a meteor's pictures on entry and then leaves a trail of dust, measured by distance moved
 * and not by time. The update compares m_sceneMove with its value at the last puff; _puffDust
 * takes the next height band and hands the sprite to the field, where it fades and removes itself.
 * Removal also takes away the warning marker, which is known by id only.
 */
#include "game/battle/objects/CFSMeteo.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Random.h"
#include "engine/base/Create.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/BattleRandom.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/EffectExps.h"
#include "game/data/BarrierTable.h"

using engine::Vec2;

namespace {

// Adds the glow's colour, weighted by its alpha, to what is already drawn, so a glow can only
// brighten.
const engine::BlendFunc kAdditive{engine::blend::SRC_ALPHA, engine::blend::ONE};

// The glow picture at z order -1, additive; null when it does not load.
engine::Sprite* addGlow(engine::Node* parent, const std::string& file) {
  if (file.empty()) return nullptr;
  engine::Sprite* glow = engine::Sprite::create(file);
  if (!glow) return nullptr;
  glow->setBlendFunc(kAdditive);
  parent->addChild(glow, -1);
  return glow;
}

}  // namespace

CFSMeteo* CFSMeteo::create(unsigned tid) {
  const CTMeteo* record = CTBarrierManager::instance()->m_meteoMap.find(tid);
  if (!record) return nullptr;
  // The fields are set directly instead of through _initValues, so the record supplies no hit
  // points or score. The size comes from the record too, not from the picture.
  return engine::createWith<CFSMeteo>([record](CFSMeteo& meteo) {
    if (!meteo.init()) return false;
    meteo.m_record = record;
    meteo.m_absorbEN = record->m_AbsorbEN;
    meteo.m_hurt = float(record->m_Hurt);
    meteo.m_deadEN = record->m_DeadEN;
    meteo.setContentSize(engine::Size(record->m_Size.x, record->m_Size.y));
    meteo.addCollide(record->m_CollidesExps, "idle", 0, false, Vec2(0.5f, 0.5f));
    return true;
  });
}

void CFSMeteo::onEnter() {
  CFSBaseBarrier::onEnter();
  const CTMeteo& r = *m_record;
  if (engine::Sprite* body = engine::Sprite::create(r.m_TextureFilePath)) {
    addChild(body);
    _effectActionExps(body, r.m_expsActionList, true, false);
  }
  if (!r.m_ParticleFilePath.empty()) {
    if (engine::ParticleSystem* trail = engine::ParticleSystem::create(r.m_ParticleFilePath)) {
      addChild(trail);
      trail->setScale(r.m_ParticleScale);
      trail->setPosition(Vec2(r.m_ParticlePosition.x, r.m_ParticlePosition.y));
    }
  }
  _addGlows();
  // Without a dust picture the bands stay unset and no update is scheduled from here.
  if (r.m_Dust.empty()) return;
  // Ten bands of 5 points above and below the centre; the parity of one draw
  // picks which half comes first.
  static const std::pair<float, float> kUp[] = {{0, 5}, {5, 10}, {10, 15}, {15, 20}, {20, 25}};
  static const std::pair<float, float> kDown[] = {{0, -5}, {-5, -10}, {-10, -15}, {-15, -20}, {-20, -15}};
  // Cleared first, since a further entry would otherwise append a second set of bands.
  m_dustRanges.clear();
  const bool downFirst = engine::globalRandom().nextLong() % 2 == 1;
  m_dustRanges.insert(m_dustRanges.end(), downFirst ? std::begin(kDown) : std::begin(kUp),
                      downFirst ? std::end(kDown) : std::end(kUp));
  m_dustRanges.insert(m_dustRanges.end(), downFirst ? std::begin(kUp) : std::begin(kDown),
                      downFirst ? std::end(kUp) : std::end(kDown));
  scheduleUpdate();
}

void CFSMeteo::_addGlows() {
  const CTMeteo& r = *m_record;
  if (engine::Sprite* glow = addGlow(this, r.m_LightInSource)) glow->setOpacity(128);
  if (engine::Sprite* glow = addGlow(this, r.m_LightLamp)) {
    glow->setOpacity(128);
    glow->setScale(3.6f);
  }
  if (engine::Sprite* glow = addGlow(this, r.m_LightShell)) {
    glow->setScale(4.8f, 2.0f);
    // Stretching about the middle would spread the glow evenly to both sides; the shift sends most
    // of it to the right. A glow 118 wide moves by 100 * 3.8 * 0.5 = 190 and reaches from about
    // -93 to 473.
    glow->setPositionX((glow->getContentSize().width - 18.f) * (4.8f - 1.f) * 0.5f);
  }
}

void CFSMeteo::update(float) {
  // The threshold is drawn anew each frame: below 60 there is no puff, beyond 90 there is one for
  // certain, and in between the chance grows with the distance.
  if (m_sceneMove - m_lastDustMove >= RandomFloat(60.f, 90.f)) _puffDust();
}

void CFSMeteo::_puffDust() {
  // Noted before the checks, so a puff that cannot be made also waits for the next stretch instead
  // of being tried again every frame.
  m_lastDustMove = m_sceneMove;
  CFSBattleField* field = CFSBattleField::of(this);
  engine::Sprite* dust = engine::Sprite::create(m_record->m_Dust);
  if (!field || !dust || m_dustRanges.empty()) return;
  const std::pair<float, float>& range = m_dustRanges[size_t(m_dustIndex)];
  // Steps through the bands and wraps: with ten of them, 9 is followed by 0.
  m_dustIndex = (m_dustIndex + 1) % int(m_dustRanges.size());
  dust->setScale(RandomFloat(0.5f, 2.f));
  dust->setPosition(getCenterPosition() + Vec2(0.f, RandomFloat(range.first, range.second)));
  dust->setOpacity(0);
  const int z = getParent() ? getParent()->getLocalZOrder() : toScenetOrder();
  // The dust belongs to the field node and not to the meteor, so it stays behind as the meteor
  // moves on and outlives its removal.
  field->getFieldNode()->addChild(dust, z + 1);
  // The remainder is at most 86, which keeps the peak at 254 or less, within a byte. The puff
  // lasts 0.1 + 0.3 + 0.3 = 0.7 s.
  const auto peak = uint8_t(168 + engine::globalRandom().nextLong() % 87);
  dust->runAction(engine::Sequence::create({engine::FadeTo::create(0.1f, peak), engine::DelayTime::create(0.3f),
                                            engine::FadeTo::create(0.3f, 0), engine::RemoveSelf::create(true)}));
}

void CFSMeteo::removeFromParentAndCleanup(bool cleanup) {
  // The field is looked up while the meteor is still attached. The id is cleared before the marker
  // goes, so a repeated call does not look for it again; 0 stands for no marker.
  CFSBattleField* field = CFSBattleField::of(this);
  CFSObject* marker = field && m_markerId != 0 ? field->findFSObject(m_markerId) : nullptr;
  m_markerId = 0;
  if (marker) marker->removeFromParentAndCleanup(cleanup);
  CFSBaseBarrier::removeFromParentAndCleanup(cleanup);
}
