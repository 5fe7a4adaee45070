#pragma once
// "xml/skill.xml": the dragon skills.

#include <string>
#include <vector>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

// A plain value: the skill screen copies and moves these.
class CTSkillHero : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Image;
  std::string m_ImageRole;
  std::string m_ImageShow;
  std::string m_Addword;
  int m_UnlockType = 0;
  int m_UnlockCrystal = 0;
  int m_NeedEN = 0;
  std::string m_Name;
  std::string m_NameImage;
  std::string m_Explain;
  int m_ActorID = 0;
  std::string m_power;
  float m_additionToSkill = 1.0f;
  float m_additionToHero = 1.0f;
  // The texts of the children of "Param", in order, as floats.
  std::vector<float> m_Param;
};

// Orders skill records by TID ascending.
bool SortByTid2(const CTSkillHero& a, const CTSkillHero& b);

class CTSkillHeroManager : public CXmlTableManager, public CSingleton<CTSkillHeroManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTSkillHero> m_skillMap;
};
