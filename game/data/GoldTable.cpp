/*
 * Loads the coin records and coin sets into two separate maps, and reads the two speeds, which
 * apply to the whole table, straight from the document. Results of single reads are ignored.
 */
#include "game/data/GoldTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTGold::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(Value); F(CollidesExps);
  // clang-format on
  return true;
}

bool CTGoldSet::load(const TiXmlNode* node) {
  F(expsSetList);
  return true;
}

bool CTGoldManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "AddGoldSpeed", m_AddGoldSpeed);
  LoadXmlNode(document, "ActionSpeed", m_ActionSpeed);
  LoadXmlNode(document, "gold", m_goldMap);
  LoadXmlNode(document, "goldSet", m_goldSetMap);
  return true;
}
