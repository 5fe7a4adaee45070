#pragma once
// "xml/speed_line.xml": the speed lines of the battle scenery.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTSpeedLine : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  CXmlPoint m_point;  // in screen units, as the AI points
  std::string m_filePath;
};

class CTSpeedLineManager : public CXmlTableManager, public CSingleton<CTSpeedLineManager> {
 public:
  bool load(const TiXmlNode* document) override;
  float m_InitSpeed = 0.0f;
  CXmlTableMap<CTSpeedLine> m_lineMap;
};
