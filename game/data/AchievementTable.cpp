#include "game/data/AchievementTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTAchievement::load(const TiXmlNode* node) {
  // clang-format off
  F(name); F(describe); F(param); F(expsGet);
  // clang-format on
  return true;
}

bool CTAchievementManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "Achievement", m_achievementMap);
  return true;
}
