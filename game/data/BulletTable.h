#pragma once
// "xml/bullet.xml": every kind of bullet, one record map per kind.

#include <map>
#include <string>

#include "game/data/Expressions.h"
#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

// The values every drawn, moving bullet kind shares.
class CTBulletSprite : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  std::string m_FramesFilePath;
  float m_FramesDelay = 0.0f;
  std::string m_ParticleFilePath;
  int m_ParticleAddToChild = 0;
  bool m_Penetrate = false;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  float m_Speed = 0.0f;
  std::string m_expsActionList;
  std::string m_CollidesExps;
};

class CTBulletCommon : public CTBulletSprite {
 public:
  bool load(const TiXmlNode* node) override;
  float m_FlashRate = 0.0f;
  int m_Effect = 0;
  float m_Atgle = 0.0f;
};

class CTBulletTracking : public CTBulletSprite {
 public:
  bool load(const TiXmlNode* node) override;
  float m_Atgle = 0.0f;
  float m_NullTargetDelay = 0.0f;
  float m_ReviseTargetDelay = 0.0f;
  int m_TrackingTargetCount = 0;
  bool m_HitTargetToDuration = false;
  std::string m_TrackingEnemyExps;
  // From "TrackingEnemyExps": tracking(kind, value) pairs; the first of a kind stays.
  std::map<int, float> m_trackingEnemy;
};

class CTBulletExplosion : public CTBulletSprite {
 public:
  bool load(const TiXmlNode* node) override;
  float m_Atgle = 0.0f;
  float m_ExplosionDelay = 0.0f;
  std::string m_ExplosionTextureFilePath;
  std::string m_ExplosionParticleFilePath;
  std::string m_expsExplosionActionList;
  float m_BulletOutDelay = 0.0f;
  std::string m_BulletExps;
  int m_ShotCount = 0;
  float m_ShotAtgle = 0.0f;
  float m_ShotInitAtgle = 0.0f;
  float m_ShotRadius = 0.0f;
};

class CTBulletShot : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_BulletExps;
  int m_Count = 0;
  float m_Atgle = 0.0f;
  float m_InitAtgle = 0.0f;
  float m_Radius = 0.0f;
};

class CTBulletShockWave : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  float m_Atgle = 0.0f;
  float m_Speed = 0.0f;
};

class CTBulletLaser : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  bool m_Penetrate = false;
  float m_AbsorbEN = 0.0f;
  float m_Atgle = 0.0f;
  int m_Hurt = 0;
  int m_Effect = 0;
  float m_Speed = 0.0f;
  std::string m_CollidesExps;
  std::string m_LightExpsList;
  std::string m_HeadFramesFilePath;
  float m_HeadFramesDelay = 0.0f;
  CXmlPoint m_HeadPosition;
  std::string m_HeadCollidesExps;
  std::string m_TailFramesFilePath;
  float m_TailFramesDelay = 0.0f;
  CXmlPoint m_TailPosition;
  std::string m_TailCollidesExps;
  std::string m_LightEffectPathList;
  std::string m_LightEffectCollidesExps;
  bool m_ScreenToBlack = false;
};

class CTBulletSet : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  // "expsBulletLinked" as calls in text order (the text itself is not kept).
  ExpItemList m_expsBulletLinked;
};

class CTBulletStrafe : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_expsBullet;
  float m_BeginAt = 0.0f;
  float m_EndAt = 0.0f;
  float m_Duration = 0.0f;
  int m_LaunchCount = 0;
  float m_StrafeCount = 0.0f;
  bool m_Sym = false;
};

class CTBulletBezier : public CTBulletSprite {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_expsPathPointList;
};

class CTBulletArmature : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_ExportJsonPath;
  std::string m_ArmatureName;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  std::string m_CollidesExps;
};

class CTBulletTorch : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  float m_Atgle = 0.0f;
  float m_Speed = 0.0f;
  std::string m_CollidesExps;
  float m_STBeginAt = 0.0f;
  float m_STEndAt = 0.0f;
  float m_STDuration = 0.0f;
  int m_STCount = 0;
};

class CTBulletSpiral : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  std::string m_expsActionList;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  float m_Atgle = 0.0f;
  float m_Speed = 0.0f;
  std::string m_CollidesExps;
  float m_Radius = 0.0f;
  float m_RotateSpeed = 0.0f;
};

class CTBulletManager : public CXmlTableManager, public CSingleton<CTBulletManager> {
 public:
  bool load(const TiXmlNode* document) override;

  CXmlTableMap<CTBulletCommon> m_commonMap;
  CXmlTableMap<CTBulletTracking> m_trackingMap;
  CXmlTableMap<CTBulletExplosion> m_explosionMap;
  CXmlTableMap<CTBulletShot> m_shotMap;
  CXmlTableMap<CTBulletShockWave> m_shockWaveMap;
  CXmlTableMap<CTBulletLaser> m_laserMap;
  CXmlTableMap<CTBulletSet> m_setMap;
  CXmlTableMap<CTBulletStrafe> m_strafeMap;
  CXmlTableMap<CTBulletBezier> m_bezierMap;
  CXmlTableMap<CTBulletArmature> m_armatureMap;
  CXmlTableMap<CTBulletTorch> m_torchMap;
  CXmlTableMap<CTBulletSpiral> m_spiralMap;
};
