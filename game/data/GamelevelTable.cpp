/*
 * Fills one record per "info" node with the texts, rating targets and rewards of a stage, and
 * collects them in the manager's map; field results are not checked.
 */
#include "game/data/GamelevelTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTGamelevelInfo::load(const TiXmlNode* node) {
  // clang-format off
  F(TID); F(Title); F(Challenge); F(Describe); F(Bossname); F(BossHead); F(ReviveType); F(treasureRate);
  F(standardScore); F(standardTime); F(ALevelReward); F(SLevelReward); F(SSLevelReward); F(SSSLevelReward);
  // clang-format on
  return true;
}

bool CTGamelevelInfoManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "info", m_infoMap);
  return true;
}
