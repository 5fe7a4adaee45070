#pragma once
// Key-to-text tables: "xml/language.xml" (every shown string) and
// "xml/tips.xml" (the loading tips, keys "tip1", "tip2", ...). Every
// top-level element is one entry: its name the key, its text the value.

#include <map>
#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTTextTable : public CXmlTableManager {
 public:
  bool load(const TiXmlNode* document) override;
  // The text of the key; "" for a null, empty or absent key.
  const std::string& getLanguage(const char* key) const;
  // How many texts the table holds.
  int getCount() const { return static_cast<int>(m_texts.size()); }

  std::map<std::string, std::string> m_texts;
};

class CTLanguage : public CTTextTable, public CSingleton<CTLanguage> {};

class CTLoadingTips : public CTTextTable, public CSingleton<CTLoadingTips> {};
