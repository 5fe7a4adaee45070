#pragma once
// "xml/drop.xml": the drops an enemy can leave, and the bullet-time values.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTDrop : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_exps;
  std::string m_CollidesExps;
  float m_survivalTime = 0.0f;
  bool m_mutualCollide = false;
  float m_speed = 0.0f;
};

class CTDropManager : public CXmlTableManager, public CSingleton<CTDropManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTDrop> m_dropMap;
  float m_bullettimeScale = 0.0f;
  float m_bullettime = 0.0f;
};
