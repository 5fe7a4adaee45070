/*
 * Reads both picture kinds through one shared field loader, then files "back" and "cell" nodes in
 * separate maps.
 */
#include "game/data/FightBackCellTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTFBImage::load(const TiXmlNode* node) {
  // clang-format off
  F(imageName); F(toTableScale);
  // clang-format on
  return true;
}

bool CTFBCellManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "back", m_backMap);
  LoadXmlNode(document, "cell", m_cellMap);
  return true;
}
