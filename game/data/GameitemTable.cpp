/*
 * Copies the fields of each "gameitem" node into a record and collects the records in one map,
 * reporting success regardless of individual fields.
 */
#include "game/data/GameitemTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTGameitemInfo::load(const TiXmlNode* node) {
  // clang-format off
  F(TID); F(type); F(name); F(desc); F(desc2); F(icon); F(buyType); F(counts); F(buynums); F(SID);
  // clang-format on
  return true;
}

bool CTGameitemInfoManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "gameitem", m_gameitemMap);
  return true;
}
