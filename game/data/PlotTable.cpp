/*
 * Fills the talk and dialogue records and the four timing values from the document's top level.
 * Missing elements leave the member defaults, and the constant true lets the caller register the
 * path as loaded.
 */
#include "game/data/PlotTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTTalk::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(content); F(Name);
  // clang-format on
  return true;
}

bool CTPlot::load(const TiXmlNode* node) {
  F(expsTalkLinked);
  return true;
}

bool CTPlotManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "talk", m_talkMap);
  LoadXmlNode(document, "plot", m_plotMap);
  LoadXmlNode(document, "font_speed", m_font_speed);
  LoadXmlNode(document, "speed_redouble", m_speed_redouble);
  LoadXmlNode(document, "newline_delay", m_newline_delay);
  LoadXmlNode(document, "next_talk_delay", m_next_talk_delay);
  return true;
}
