/*
 * Declares the record of one enemy and the singleton manager that maps TIDs to these records.
 * Expression fields are kept as text, so users parse them when needed.
 */
#pragma once
// "xml/enemy.xml": the enemies and bosses.

#include <string>
#include <vector>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTEnemy : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  int m_Type = 0;
  std::string m_SpinePathJson;
  std::string m_SpinePathAtlas;
  CXmlPoint m_ArmaturePosition;
  std::string m_HeadPath;
  std::vector<int> m_HP;  // the bars of the boss panel; their sum is the maximum
  std::string m_expsBlood;
  float m_AbsorbEN = 0.0f;
  float m_DeadEN = 0.0f;
  int m_CollideHurt = 0;
  int m_Score = 0;
  std::string m_expsExplode;
  std::string m_CollidesExps;
  int m_DropGold = 0;
};

class CTEnemyManager : public CXmlTableManager, public CSingleton<CTEnemyManager> {
 public:
  bool load(const TiXmlNode* document) override;
  // Stored once on the manager, since it is read from the document and not from an enemy node.
  float m_invincible_duration = 0.0f;
  CXmlTableMap<CTEnemy> m_enemyMap;
};
