#include "game/data/DropTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTDrop::load(const TiXmlNode* node) {
  // clang-format off
  F(exps); F(CollidesExps); F(survivalTime); F(mutualCollide); F(speed);
  // clang-format on
  return true;
}

bool CTDropManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "drop", m_dropMap);
  LoadXmlNode(document, "bullettimeScale", m_bullettimeScale);
  LoadXmlNode(document, "bullettime", m_bullettime);
  return true;
}
