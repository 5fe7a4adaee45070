/*
 * Declares a coin record, a coin set record and the singleton manager that keeps both kinds along
 * with the shared speeds.
 */
#pragma once
// "xml/gold.xml": coins, the sets of coins an enemy drops, and their speeds.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTGold : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  int m_Value = 0;
  std::string m_CollidesExps;
};

class CTGoldSet : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  // Unparsed expression text; it has to go through the expression parser before its calls can be
  // used.
  std::string m_expsSetList;
};

class CTGoldManager : public CXmlTableManager, public CSingleton<CTGoldManager> {
 public:
  bool load(const TiXmlNode* document) override;
  float m_AddGoldSpeed = 0.0f;
  float m_ActionSpeed = 0.0f;
  CXmlTableMap<CTGold> m_goldMap;
  CXmlTableMap<CTGoldSet> m_goldSetMap;
};
