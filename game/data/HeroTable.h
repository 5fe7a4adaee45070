#pragma once
// "xml/hero.xml": the four dragons, the level rows of each dragon's plan and
// the table-wide battle values of the player's side.

#include <map>
#include <string>
#include <vector>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTHero : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_InitPlan;  // element name of this dragon's level rows
  int m_Attr = 0;          // dragon kind: 0 fire, 1 thunder, 2 ice, 3 dark
  std::string m_Name;
  std::string m_Explain;
  int m_UnlockType = 0;
  int m_UnlockCrystal = 0;
  int m_UplevelOnce = 0;
  std::string m_CollidesExps;
  float m_effectRate = 0.0f;
  float m_critRate = 0.0f;
  float m_critMinPower = 1.0f;
  float m_critMaxPower = 1.0f;
  float m_awakeAttack = 20.0f;
  std::string m_LevelInfo;
};

// One level row of a plan; a plain value the profile copies.
class CTHeroInit : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  // "Hurt" of the common bullet this row fires; 0 when there is none.
  int getHurt() const;

  CXmlScope m_Lv;  // the dragon levels the row applies to
  int m_HP = 0;
  int m_ENCount = 0;
  std::string m_expsBulletList;
  std::string m_expsBulletPEList;
  float m_PEDuration = 0.0f;
  float m_Ball = 0.0f;
  int m_UpToLvCrystal = 0;
  float m_Skillpower = 0.0f;
  int m_Attackpower = 0;
  std::string m_AttackInfo;
  std::string m_SkillInfo;
  std::string m_HPInfo;
  std::string m_RageInfo;
  std::string m_AwakeInfo;
  int m_AttackUPCrystal = 0;
  int m_SkillUPCrystal = 0;
  int m_HpUPCrystal = 0;
  int m_SidewalkUPCrystal = 0;
  int m_AwakeUPCrystal = 0;
  std::string m_expsDrop;
  // First argument of the first call (by name) of "expsBulletList".
  unsigned m_bulletTID = 0;
};

class CTHeroManager : public CXmlTableManager, public CSingleton<CTHeroManager> {
 public:
  bool load(const TiXmlNode* document) override;

  // The first row (by TID) of the plan whose "Lv" holds the level; null if none.
  const CTHeroInit* findHeroInit(const std::string& plan, int level) const;
  // The same for the plan of the dragon with that TID.
  const CTHeroInit* findHeroInit(unsigned heroTID, int level) const;
  // Sum of the first n values of "ENMax" (n capped at its length, 0 for n <= 0).
  int getENMax(int n) const;

  float m_invincible_duration = 0.0f;
  std::vector<int> m_ENMax;
  float m_absorb_duration_en = 0.0f;
  float m_freezeBoss = 0.1f;
  float m_freezeTime = 5.0f;
  float m_thunderDemage = 100.0f;
  float m_darkGetEN = 1.0f;

  CXmlTableMap<CTHero> m_heroMap;
  // Level rows by plan name; dragons may share a plan.
  std::map<std::string, CXmlTableMap<CTHeroInit>> m_initPlans;
};
