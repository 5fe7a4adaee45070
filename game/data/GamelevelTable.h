/*
 * Declares the description of one stage and the singleton manager that maps TIDs to these
 * descriptions.
 */
#pragma once
// "xml/gameLevelInfo.xml": title, boss, rating targets and rewards of each stage.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTGamelevelInfo : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  unsigned m_TID = 0;
  std::string m_Title;
  int m_Challenge = 0;
  std::string m_Describe;
  std::string m_Bossname;
  std::string m_BossHead;
  int m_ReviveType = 0;
  float m_treasureRate = 0.0f;
  float m_standardScore = 0.0f;
  float m_standardTime = 0.0f;
  // The four rewards belong to the ratings A, S, SS and SSS; a rating below A has no reward field
  // in this record.
  int m_ALevelReward = 0;
  int m_SLevelReward = 0;
  int m_SSLevelReward = 0;
  int m_SSSLevelReward = 0;
};

class CTGamelevelInfoManager : public CXmlTableManager, public CSingleton<CTGamelevelInfoManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTGamelevelInfo> m_infoMap;
};
