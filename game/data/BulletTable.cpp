#include "game/data/BulletTable.h"

#include "game/data/XmlValues.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTBulletSprite::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(FramesFilePath); F(FramesDelay); F(ParticleFilePath); F(ParticleAddToChild);
  F(Penetrate); F(AbsorbEN); F(Hurt); F(Speed); F(expsActionList); F(CollidesExps);
  // clang-format on
  return true;
}

bool CTBulletCommon::load(const TiXmlNode* node) {
  CTBulletSprite::load(node);
  // clang-format off
  F(FlashRate); F(Effect); F(Atgle);
  // clang-format on
  return true;
}

bool CTBulletTracking::load(const TiXmlNode* node) {
  CTBulletSprite::load(node);
  // clang-format off
  F(Atgle); F(NullTargetDelay); F(ReviseTargetDelay); F(TrackingTargetCount); F(HitTargetToDuration);
  F(TrackingEnemyExps);
  // clang-format on
  ExpItemMap items;
  _expressions(m_TrackingEnemyExps.c_str(), items);
  auto range = items.equal_range("tracking");
  for (auto it = range.first; it != range.second; ++it) {
    const ExpArgs& args = it->second;
    if (args.size() >= 2) m_trackingEnemy.emplace(xmlToInt(args[0].c_str()), xmlToFloat(args[1].c_str()));
  }
  return true;
}

bool CTBulletExplosion::load(const TiXmlNode* node) {
  CTBulletSprite::load(node);
  // clang-format off
  F(Atgle); F(ExplosionDelay); F(ExplosionTextureFilePath); F(ExplosionParticleFilePath);
  F(expsExplosionActionList); F(BulletOutDelay); F(BulletExps); F(ShotCount); F(ShotAtgle); F(ShotInitAtgle);
  F(ShotRadius);
  // clang-format on
  return true;
}

bool CTBulletShot::load(const TiXmlNode* node) {
  // clang-format off
  F(BulletExps); F(Count); F(Atgle); F(InitAtgle); F(Radius);
  // clang-format on
  return true;
}

bool CTBulletShockWave::load(const TiXmlNode* node) {
  // clang-format off
  F(AbsorbEN); F(Hurt); F(Atgle); F(Speed);
  // clang-format on
  return true;
}

bool CTBulletLaser::load(const TiXmlNode* node) {
  // clang-format off
  F(Penetrate); F(AbsorbEN); F(Atgle); F(Hurt); F(Effect); F(Speed); F(CollidesExps); F(LightExpsList);
  F(HeadFramesFilePath); F(HeadFramesDelay); F(HeadPosition); F(HeadCollidesExps); F(TailFramesFilePath);
  F(TailFramesDelay); F(TailPosition); F(TailCollidesExps); F(LightEffectPathList); F(LightEffectCollidesExps);
  F(ScreenToBlack);
  // clang-format on
  return true;
}

bool CTBulletSet::load(const TiXmlNode* node) {
  LoadXmlExpressions(node, "expsBulletLinked", m_expsBulletLinked);
  return true;
}

bool CTBulletStrafe::load(const TiXmlNode* node) {
  // clang-format off
  F(expsBullet); F(BeginAt); F(EndAt); F(Duration); F(LaunchCount); F(StrafeCount); F(Sym);
  // clang-format on
  return true;
}

bool CTBulletBezier::load(const TiXmlNode* node) {
  CTBulletSprite::load(node);
  F(expsPathPointList);
  return true;
}

bool CTBulletArmature::load(const TiXmlNode* node) {
  // clang-format off
  F(ExportJsonPath); F(ArmatureName); F(AbsorbEN); F(Hurt); F(CollidesExps);
  // clang-format on
  return true;
}

bool CTBulletTorch::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(AbsorbEN); F(Hurt); F(Atgle); F(Speed); F(CollidesExps); F(STBeginAt); F(STEndAt);
  F(STDuration); F(STCount);
  // clang-format on
  return true;
}

bool CTBulletSpiral::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(expsActionList); F(AbsorbEN); F(Hurt); F(Atgle); F(Speed); F(CollidesExps); F(Radius);
  F(RotateSpeed);
  // clang-format on
  return true;
}

bool CTBulletManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "common", m_commonMap);
  LoadXmlNode(document, "tracking", m_trackingMap);
  LoadXmlNode(document, "explosion", m_explosionMap);
  LoadXmlNode(document, "shot", m_shotMap);
  LoadXmlNode(document, "shockWave", m_shockWaveMap);
  LoadXmlNode(document, "laser", m_laserMap);
  LoadXmlNode(document, "set", m_setMap);
  LoadXmlNode(document, "strafe", m_strafeMap);
  LoadXmlNode(document, "bezier", m_bezierMap);
  LoadXmlNode(document, "armature", m_armatureMap);
  LoadXmlNode(document, "torch", m_torchMap);
  LoadXmlNode(document, "spiral", m_spiralMap);
  return true;
}
