#include "game/data/EnemySkillTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTESkillImpact::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(ResScale); F(Distance); F(Speed); F(SpeedBack); F(AbsorbEN); F(Hurt); F(expsBack);
  // clang-format on
  return true;
}

bool CTSkillCallMeteo::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(expsMeteo); F(expsCallPointList); F(screenMvoeSpeed);
  // clang-format on
  return true;
}

bool CTSkillCallEnemy::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(MaxCount); F(BatchEnd); F(expsCallEnemyLinked);
  // clang-format on
  return true;
}

bool CTSkillCallBullet::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(Follow); F(expsCallRes); F(expsCallBulletLinked);
  // clang-format on
  return true;
}

bool CTSkillTrackingExplode::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(expsExplodeList); F(collidesExps); F(AbsorbEN); F(Hurt); F(BeginAtgle); F(Speed);
  F(NullTargetDelay); F(ReviseTargetDelay); F(TrackingTargetCount);
  // clang-format on
  return true;
}

bool CTSkillShield::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(ResScale); F(Duration); F(collidesExps);
  // clang-format on
  return true;
}

bool CTSkillMultipleImpact::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(LightExpsList); F(Distance); F(Speed); F(SpeedBack); F(AbsorbEN); F(Hurt);
  // clang-format on
  LoadXmlExpressions(node, "ExpsImpactLinked", m_ExpsImpactLinked);
  return true;
}

bool CTEnemySkillManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "impact", m_impactMap);
  LoadXmlNode(document, "callMeteo", m_callMeteoMap);
  LoadXmlNode(document, "callEnemy", m_callEnemyMap);
  LoadXmlNode(document, "callBullet", m_callBulletMap);
  LoadXmlNode(document, "trackingExplosive", m_trackingExplosiveMap);
  LoadXmlNode(document, "shield", m_shieldMap);
  LoadXmlNode(document, "multipleImpact", m_multipleImpactMap);
  return true;
}
