/*
 * Declares one record class for each kind of scripted enemy skill and a singleton manager that
 * holds one map per kind. The manager's load takes the whole document, while a record's load takes
 * a single node and fills that record's fields. Nearly every expression field stays raw text, so
 * code that uses a skill has to parse it first. The exception is the linked list of the multiple
 * impact, which is stored already split into calls.
 */
#pragma once
// "xml/enemy_skill.xml": the scripted skills of enemies.

#include <string>

#include "game/data/Expressions.h"
#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTESkillImpact : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  // Starts at 1, the neutral value for a factor, unlike the numbers below, which start at 0.
  float m_ResScale = 1.0f;
  float m_Distance = 0.0f;
  float m_Speed = 0.0f;
  float m_SpeedBack = 0.0f;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  std::string m_expsBack;
};

class CTSkillCallMeteo : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  std::string m_expsMeteo;
  std::string m_expsCallPointList;
  float m_screenMvoeSpeed = 0.0f;
};

class CTSkillCallEnemy : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  int m_MaxCount = 0;
  bool m_BatchEnd = false;
  std::string m_expsCallEnemyLinked;
};

class CTSkillCallBullet : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  bool m_Follow = false;
  std::string m_expsCallRes;
  std::string m_expsCallBulletLinked;
};

class CTSkillTrackingExplode : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  std::string m_expsExplodeList;
  std::string m_collidesExps;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  float m_BeginAtgle = 0.0f;
  float m_Speed = 0.0f;
  float m_NullTargetDelay = 0.0f;
  float m_ReviseTargetDelay = 0.0f;
  int m_TrackingTargetCount = 0;
};

class CTSkillShield : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  float m_ResScale = 1.0f;
  float m_Duration = 0.0f;
  std::string m_collidesExps;
};

class CTSkillMultipleImpact : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  std::string m_LightExpsList;
  float m_Distance = 0.0f;
  float m_Speed = 0.0f;
  float m_SpeedBack = 0.0f;
  float m_AbsorbEN = 0.0f;
  int m_Hurt = 0;
  // Calls in text order with their arguments still as strings: "a(1,2),b(3)" becomes a with "1"
  // and "2", then b with "3". Callers convert the numbers themselves.
  ExpItemList m_ExpsImpactLinked;  // the text itself is not kept
};

class CTEnemySkillManager : public CXmlTableManager, public CSingleton<CTEnemySkillManager> {
 public:
  bool load(const TiXmlNode* document) override;
  // Each kind has its own map and record type, so a TID identifies a skill only together with its
  // kind.
  CXmlTableMap<CTESkillImpact> m_impactMap;
  CXmlTableMap<CTSkillCallMeteo> m_callMeteoMap;
  CXmlTableMap<CTSkillCallEnemy> m_callEnemyMap;
  CXmlTableMap<CTSkillCallBullet> m_callBulletMap;
  CXmlTableMap<CTSkillTrackingExplode> m_trackingExplosiveMap;
  CXmlTableMap<CTSkillShield> m_shieldMap;
  CXmlTableMap<CTSkillMultipleImpact> m_multipleImpactMap;
};
