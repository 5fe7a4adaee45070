#pragma once
// "xml/gameitem.xml": the goods of the shop and of the pre-battle item dialog.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTGameitemInfo : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  unsigned m_TID = 0;
  int m_type = 0;  // the profile item the goods grant
  std::string m_name;
  std::string m_desc;
  std::string m_desc2;
  std::string m_icon;
  int m_buyType = 0;
  int m_counts = 0;
  int m_buynums = 0;
  std::string m_SID;
};

class CTGameitemInfoManager : public CXmlTableManager, public CSingleton<CTGameitemInfoManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTGameitemInfo> m_gameitemMap;
};
