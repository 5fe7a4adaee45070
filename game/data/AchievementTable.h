#pragma once
// Achievements: "Achievement" records, each a name, a description, a
// parameter and the reward it gives. The game ships no file of them yet, so
// the manager stays empty unless a document is loaded into it.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTAchievement : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_name;
  std::string m_describe;
  int m_param = 0;
  std::string m_expsGet;
};

class CTAchievementManager : public CXmlTableManager, public CSingleton<CTAchievementManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTAchievement> m_achievementMap;
};
