#include "game/data/EnemySkillTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTESkillImpact::load(const TiXmlNode* node) {
  F(Name); F(ResScale); F(Distance); F(Speed); F(SpeedBack); F(AbsorbEN); F(Hurt); F(expsBack);
  return true;
}

bool CTSkillCallMeteo::load(const TiXmlNode* node) {
  F(Name); F(expsMeteo); F(expsCallPointList); F(screenMvoeSpeed);
  return true;
}

bool CTSkillCallEnemy::load(const TiXmlNode* node) {
  F(Name); F(MaxCount); F(BatchEnd); F(expsCallEnemyLinked);
  return true;
}

bool CTSkillCallBullet::load(const TiXmlNode* node) {
  F(Name); F(Follow); F(expsCallRes); F(expsCallBulletLinked);
  return true;
}

bool CTSkillTrackingExplode::load(const TiXmlNode* node) {
  F(Name); F(expsExplodeList); F(collidesExps); F(AbsorbEN); F(Hurt); F(BeginAtgle); F(Speed);
  F(NullTargetDelay); F(ReviseTargetDelay); F(TrackingTargetCount);
  return true;
}

bool CTSkillShield::load(const TiXmlNode* node) {
  F(Name); F(ResScale); F(Duration); F(collidesExps);
  return true;
}

bool CTSkillMultipleImpact::load(const TiXmlNode* node) {
  F(Name); F(LightExpsList); F(Distance); F(Speed); F(SpeedBack); F(AbsorbEN); F(Hurt);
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
