/*
 * Loads the dragons and their level rows, and answers which row applies to a dragon at a given
 * level. A dragon names its plan, and that plan's name is also the element name of its rows, so
 * dragons are read first and plans after them. Lookups go from TID to dragon, to plan, to row, and
 * give null when a step finds nothing. Damage is not stored in a row but fetched from the bullet
 * table on request.
 */
#include "game/data/HeroTable.h"

#include <algorithm>
#include <climits>

#include "game/data/BulletTable.h"
#include "game/data/Expressions.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTHero::load(const TiXmlNode* node) {
  // clang-format off
  F(InitPlan); F(Attr); F(Name); F(Explain); F(UnlockType); F(UnlockCrystal); F(UplevelOnce); F(CollidesExps);
  F(effectRate); F(critRate); F(critMinPower); F(critMaxPower); F(awakeAttack); F(LevelInfo);
  // clang-format on
  return true;
}

bool CTHeroInit::load(const TiXmlNode* node) {
  // clang-format off
  F(Lv); F(HP); F(ENCount); F(expsBulletList); F(expsBulletPEList); F(PEDuration); F(Ball); F(UpToLvCrystal);
  F(Skillpower); F(Attackpower); F(AttackInfo); F(SkillInfo); F(HPInfo); F(RageInfo); F(AwakeInfo);
  F(AttackUPCrystal); F(SkillUPCrystal); F(HpUPCrystal); F(SidewalkUPCrystal); F(AwakeUPCrystal); F(expsDrop);
  // clang-format on
  ExpItemMap bullets;
  // The map sorts by name, so the bullet taken below is the first by name, not by position:
  // "bullet_z(7),bullet_a(29)" gives 29.
  _expressions(m_expsBulletList.c_str(), bullets);
  // Both checks are needed before begin() and front() may be dereferenced; without a call or an
  // argument, m_bulletTID is left as it was.
  if (!bullets.empty() && !bullets.begin()->second.empty())
    m_bulletTID = static_cast<unsigned>(xmlToInt(bullets.begin()->second.front().c_str()));
  return true;
}

int CTHeroInit::getHurt() const {
  const CTBulletCommon* bullet = CTBulletManager::instance()->m_commonMap.find(m_bulletTID);
  return bullet ? bullet->m_Hurt : 0;
}

bool CTHeroManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "invincible_duration", m_invincible_duration);
  LoadXmlNode(document, "ENMax", m_ENMax);
  LoadXmlNode(document, "absorb_duration_en", m_absorb_duration_en);
  LoadXmlNode(document, "freezeBoss", m_freezeBoss);
  LoadXmlNode(document, "freezeTime", m_freezeTime);
  LoadXmlNode(document, "thunderDemage", m_thunderDemage);
  LoadXmlNode(document, "darkGetEN", m_darkGetEN);
  LoadXmlNode(document, "hero", m_heroMap);
  // Must follow the "hero" read above, because the dragons supply the plan names.
  for (const auto& entry : m_heroMap) {
    const std::string& plan = entry.second->m_InitPlan;
    // Dragons may share a plan; its rows are read for the first of them only.
    if (m_initPlans.count(plan)) continue;
    // The subscript creates the plan's entry even when the document has no such rows, and lookups
    // in that empty map then return null.
    LoadXmlNode(document, plan.c_str(), m_initPlans[plan]);
  }
  return true;
}

const CTHeroInit* CTHeroManager::findHeroInit(const std::string& plan, int level) const {
  auto rows = m_initPlans.find(plan);
  if (rows == m_initPlans.end()) return nullptr;
  const float lv = static_cast<float>(level);
  for (const auto& entry : rows->second) {
    const CXmlScope& scope = entry.second->m_Lv;
    // Both ends are inclusive. If rows cover 1 to 5 and 5 to 10, level 5 gets the one with the
    // lower TID. The returned row still belongs to the table.
    if (scope.min <= lv && lv <= scope.max) return entry.second.get();
  }
  return nullptr;
}

const CTHeroInit* CTHeroManager::findHeroInit(unsigned heroTID, int level) const {
  const CTHero* hero = m_heroMap.find(heroTID);
  return hero ? findHeroInit(hero->m_InitPlan, level) : nullptr;
}

int CTHeroManager::getENMax(int n) const {
  // Summed in 64 bits so that the clamp sees the true total: two values of 2000000000 make
  // 4000000000, which is returned as INT_MAX.
  long long sum = 0;
  for (int i = 0; i < n && i < static_cast<int>(m_ENMax.size()); ++i) sum += m_ENMax[i];
  // Held inside the int range, whatever the table holds.
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
