#include "game/data/BarrierTable.h"

#include <algorithm>

#define F(field) LOAD_XML_FIELD(node, field)

bool CTMeteo::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(ParticleFilePath); F(expsActionList); F(ParticleScale); F(ParticlePosition); F(AbsorbEN);
  F(DeadEN); F(Hurt); F(Size); F(CollidesExps); F(LightInSource); F(LightLamp); F(LightShell); F(Dust);
  // clang-format on
  return true;
}

bool CTWarnMeteo::load(const TiXmlNode* node) {
  F(MarkTexture);
  LoadXmlExpressions(node, "expsWarnLinked", m_expsWarnLinked);
  F(LineTexture);
  return true;
}

void CTWarnMeteo::resolveMeteo(const CXmlTableMap<CTMeteo>& meteos) {
  auto go = std::find_if(m_expsWarnLinked.begin(), m_expsWarnLinked.end(),
                         [](const ExpItem& item) { return item.first == "meteoGo"; });
  if (go == m_expsWarnLinked.end() || go->second.empty()) return;
  // The argument is itself an expression, such as "meteo(3)".
  ExpItemMap inner;
  _expressions(go->second.front().c_str(), inner);
  if (inner.empty() || inner.begin()->second.empty()) return;
  m_meteo = meteos.find(static_cast<unsigned>(xmlToInt(inner.begin()->second.front().c_str())));
}

bool CTLaserBody::load(const TiXmlNode* node) {
  // clang-format off
  F(Atgle); F(AbsorbEN); F(DeadEN); F(Hurt); F(HP); F(expsBlood); F(Score); F(expsExplode); F(BodyCollidesExps);
  F(HeadCollidesExps); F(LightExpsList);
  // clang-format on
  return true;
}

bool CTLaserNet::load(const TiXmlNode* node) {
  CTLaserBody::load(node);
  // clang-format off
  F(WarningFrequency); F(WarningCount); F(WarningBeginDelay); F(EaseOutRate); F(EffectDuration);
  F(expsEndpointList); F(expsLineList); F(NormalTexture); F(WarnTexture);
  // clang-format on
  return true;
}

bool CTEmitter::load(const TiXmlNode* node) {
  F(RevolveScope);
  m_RevolveScope.min = std::max(m_RevolveScope.min, 0.0f);
  m_RevolveScope.max = std::min(m_RevolveScope.max, 360.0f);
  // clang-format off
  F(SeekRevolveSpeed); F(LockRevolveSpeed); F(Clockwise); F(AttackProbability);
  // clang-format on
  return true;
}

bool CTLaserRod::load(const TiXmlNode* node) {
  CTLaserBody::load(node);
  // clang-format off
  F(HeadTexture); F(Length);
  // clang-format on
  return true;
}

bool CTNeedle::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(Hurt); F(DeadEN); F(HP); F(expsBlood); F(Score); F(Size); F(expsExplode);
  F(CollidesExps); F(AbsorbEN); F(DropGold);
  // clang-format on
  return true;
}

bool CTLaserGun::load(const TiXmlNode* node) {
  // clang-format off
  F(HeadTexture); F(HeadCollidesExps); F(bodyLightSpeed); F(LightExpsList); F(BodyCollidesExps);
  // clang-format on
  LoadXmlExpressions(node, "expsPortList", m_expsPortList);
  LoadXmlExpressions(node, "expsLinked", m_expsLinked);
  // clang-format off
  F(Hurt); F(DeadEN); F(HP); F(expsBlood); F(Score); F(Size); F(expsExplode);
  // clang-format on
  return true;
}

bool CTBarrierManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "meteo", m_meteoMap);
  LoadXmlNode(document, "warnMeteo", m_warnMeteoMap);
  // Warning meteors launch a meteor of this same file.
  for (const auto& entry : m_warnMeteoMap) entry.second->resolveMeteo(m_meteoMap);
  LoadXmlNode(document, "laserNet", m_laserNetMap);
  LoadXmlNode(document, "emitter", m_emitterMap);
  LoadXmlNode(document, "laserRod", m_laserRodMap);
  LoadXmlNode(document, "needle", m_needleMap);
  LoadXmlNode(document, "laserGun", m_laserGunMap);
  return true;
}
