#include "game/data/AchievementTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTAchievement::load(const TiXmlNode* node) {
  F(name); F(describe); F(param); F(expsGet);
  return true;
}

bool CTAchievementManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "Achievement", m_achievementMap);
  return true;
}
