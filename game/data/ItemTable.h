#pragma once
// "xml/item.xml": the items of the profile (names and pictures shown in rewards).

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTItem : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  int m_TID = 0;  // "TID" read again as a signed number
  std::string m_Name;
  std::string m_Image;
  std::string m_NameImage;
  std::string m_Explain;
};

class CTItemManager : public CXmlTableManager, public CSingleton<CTItemManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTItem> m_itemMap;
};
