/*
 * Ties a skill id to its row in the skill table, which the getters look up through getTSkill() and
 * replace with a default when the id has no row.
 */
#include "game/profile/Skill.h"

#include "game/data/SkillTable.h"
#include "game/profile/ISStream.h"
#include "game/profile/OSStream.h"

CSkill::CSkill(unsigned tid) : m_tid(tid) {}

// Unlike an item, a skill is created even when the table lacks its id; the second argument is
// ignored.
std::unique_ptr<CSkill> CSkill::create(unsigned tid, unsigned short) {
  std::unique_ptr<CSkill> skill(new CSkill(tid));
  skill->getTSkill();
  return skill;
}

bool CSkill::serialize(CISStream& out) { return CDataObject::serialize(out) && out.write(m_tid) && out.write(m_equip); }

bool CSkill::serialize(COSStream& in) {
  if (!CDataObject::serialize(in) || !in.read(m_tid) || !in.read(m_equip)) return false;
  // The id may have changed, and getTSkill() would keep returning the old row while the pointer is
  // set.
  m_record = nullptr;
  getTSkill();
  return true;
}

const CTSkillHero* CSkill::getTSkill() {
  // A missing row is not remembered, so each call searches again.
  if (!m_record) m_record = CTSkillHeroManager::instance()->m_skillMap.find(m_tid);
  return m_record;
}

std::string CSkill::getImage() { return getTSkill() ? m_record->m_Image : std::string(); }

std::string CSkill::getName() { return getTSkill() ? m_record->m_Name : std::string(); }

std::string CSkill::getExplain() { return getTSkill() ? m_record->m_Explain : std::string(); }

int CSkill::getUnlockCrystal() { return getTSkill() ? m_record->m_UnlockCrystal : 0; }

int CSkill::getNeedEN() { return getTSkill() ? m_record->m_NeedEN : 0; }

float CSkill::getAdditionToSkill() { return getTSkill() ? m_record->m_additionToSkill : 1.0f; }

float CSkill::getAdditionToHero() { return getTSkill() ? m_record->m_additionToHero : 1.0f; }

std::vector<float> CSkill::getSkillParam() { return getTSkill() ? m_record->m_Param : std::vector<float>(); }
