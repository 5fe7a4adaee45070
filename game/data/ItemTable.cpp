/*
 * Copies each "item" node's fields into a record and gathers the records in one map.
 */
#include "game/data/ItemTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTItem::load(const TiXmlNode* node) {
  // clang-format off
  F(TID); F(Name); F(Image); F(NameImage); F(Explain);
  // clang-format on
  return true;
}

bool CTItemManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "item", m_itemMap);
  return true;
}
