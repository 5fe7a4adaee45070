/*
 * Loads the speed lines and their starting speed, converting positions to screen units on the way
 * in.
 */
#include "game/data/SpeedLineTable.h"

#include "game/data/ScreenInfo.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTSpeedLine::load(const TiXmlNode* node) {
  // Scaled once here, so the screen information must be set before loading; a missing point stays
  // at its default.
  if (F(point)) m_point = toScreenPoint(m_point);
  F(filePath);
  return true;
}

bool CTSpeedLineManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "InitSpeed", m_InitSpeed);
  LoadXmlNode(document, "line", m_lineMap);
  return true;
}
