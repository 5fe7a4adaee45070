#pragma once
// "xml/barrier.xml": meteors, warning meteors, laser nets, emitters, laser
// rods, needles and laser guns.

#include <string>

#include "game/data/Expressions.h"
#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTMeteo : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  std::string m_ParticleFilePath;
  std::string m_expsActionList;
  float m_ParticleScale = 0.0f;
  CXmlPoint m_ParticlePosition;
  float m_AbsorbEN = 0.0f;
  float m_DeadEN = 0.0f;
  int m_Hurt = 0;
  CXmlPoint m_Size;
  std::string m_CollidesExps;
  std::string m_LightInSource;
  std::string m_LightLamp;
  std::string m_LightShell;
  std::string m_Dust;
};

class CTWarnMeteo : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  // The meteor named by "meteoGo"'s first argument, among the loaded meteors.
  void resolveMeteo(const CXmlTableMap<CTMeteo>& meteos);

  std::string m_MarkTexture;
  ExpItemList m_expsWarnLinked;
  std::string m_LineTexture;
  const CTMeteo* m_meteo = nullptr;  // the meteor it launches; null when unresolved
};

// The values laser nets and laser rods share: a light body between two heads.
class CTLaserBody : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  float m_Atgle = 0.0f;
  float m_AbsorbEN = 0.0f;
  float m_DeadEN = 0.0f;
  int m_Hurt = 0;
  int m_HP = 0;
  std::string m_expsBlood;
  int m_Score = 0;
  std::string m_expsExplode;
  std::string m_BodyCollidesExps;
  std::string m_HeadCollidesExps;
  std::string m_LightExpsList;
};

class CTLaserNet : public CTLaserBody {
 public:
  bool load(const TiXmlNode* node) override;
  float m_WarningFrequency = 0.0f;
  int m_WarningCount = 0;
  float m_WarningBeginDelay = 0.0f;
  float m_EaseOutRate = 0.0f;
  float m_EffectDuration = 0.0f;
  std::string m_expsEndpointList;
  std::string m_expsLineList;
  std::string m_NormalTexture;
  std::string m_WarnTexture;
};

class CTEmitter : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  CXmlScope m_RevolveScope;  // held inside 0~360
  float m_SeekRevolveSpeed = 0.0f;
  float m_LockRevolveSpeed = 0.0f;
  bool m_Clockwise = false;
  float m_AttackProbability = 0.0f;
};

class CTLaserRod : public CTLaserBody {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_HeadTexture;
  float m_Length = 0.0f;
};

class CTNeedle : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  float m_Hurt = 0.0f;
  float m_DeadEN = 0.0f;
  int m_HP = 0;
  std::string m_expsBlood;
  int m_Score = 0;
  CXmlPoint m_Size;
  std::string m_expsExplode;
  std::string m_CollidesExps;
  float m_AbsorbEN = 0.0f;
  int m_DropGold = 0;
};

class CTLaserGun : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_HeadTexture;
  std::string m_HeadCollidesExps;
  float m_bodyLightSpeed = 0.0f;
  std::string m_LightExpsList;
  std::string m_BodyCollidesExps;
  ExpItemMap m_expsPortList;
  ExpItemList m_expsLinked;
  float m_Hurt = 0.0f;
  float m_DeadEN = 0.0f;
  int m_HP = 0;
  std::string m_expsBlood;
  int m_Score = 0;
  CXmlPoint m_Size;
  std::string m_expsExplode;
};

class CTBarrierManager : public CXmlTableManager, public CSingleton<CTBarrierManager> {
 public:
  bool load(const TiXmlNode* document) override;

  CXmlTableMap<CTMeteo> m_meteoMap;
  CXmlTableMap<CTWarnMeteo> m_warnMeteoMap;
  CXmlTableMap<CTLaserNet> m_laserNetMap;
  CXmlTableMap<CTEmitter> m_emitterMap;
  CXmlTableMap<CTLaserRod> m_laserRodMap;
  CXmlTableMap<CTNeedle> m_needleMap;
  CXmlTableMap<CTLaserGun> m_laserGunMap;
};
