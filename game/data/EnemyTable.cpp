/*
 * Copies the named fields of an XML node into an enemy record, and gathers the records and the
 * shared invincibility time in the manager. Both loaders ignore the individual results and report
 * success.
 */
#include "game/data/EnemyTable.h"

// Relies on a parameter called node in the function that uses it.
#define F(field) LOAD_XML_FIELD(node, field)

bool CTEnemy::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(Type); F(SpinePathJson); F(SpinePathAtlas); F(ArmaturePosition); F(HeadPath); F(HP); F(expsBlood);
  F(AbsorbEN); F(DeadEN); F(CollideHurt); F(Score); F(expsExplode); F(CollidesExps); F(DropGold);
  // clang-format on
  return true;
}

bool CTEnemyManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "invincible_duration", m_invincible_duration);
  LoadXmlNode(document, "enemy", m_enemyMap);
  return true;
}
