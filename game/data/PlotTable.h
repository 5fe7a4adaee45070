#pragma once
// "xml/plot.xml": the talks and story dialogues played in battle, and the
// typewriter timing of the dialogue box.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTTalk : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  std::string m_content;
  std::string m_Name;
};

class CTPlot : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_expsTalkLinked;  // the talks of one dialogue, as an expression string
};

class CTPlotManager : public CXmlTableManager, public CSingleton<CTPlotManager> {
 public:
  bool load(const TiXmlNode* document) override;

  CXmlTableMap<CTTalk> m_talkMap;
  CXmlTableMap<CTPlot> m_plotMap;
  float m_font_speed = 0.0f;
  float m_speed_redouble = 1.0f;
  float m_newline_delay = 0.0f;
  float m_next_talk_delay = 0.0f;
};
