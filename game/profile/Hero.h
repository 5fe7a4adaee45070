#pragma once
// One dragon of the player: its table id, equip flag, overall level and five
// attribute levels (HP, hurt, awake, sidewalk, skill power), with the values
// those levels give from the dragon's level rows.
//
// Every function that looks up a level row for an attribute keeps it as the
// current row, which getENCount() reads.

#include <memory>
#include <string>

#include "game/profile/DataObject.h"

class CTHero;
class CTHeroInit;

class CHero : public CDataObject {
 public:
  enum EAttr { HP, Hurt, Awake, Sidewalk, Skillpower, kAttrCount };
  // Levels read from a stream are held within 1 to kLevelMax, so level arithmetic cannot overflow.
  static constexpr int kLevelMax = 9999;
  static int clampLevel(int level);

  // A dragon at the given overall level with every attribute level 1.
  static std::unique_ptr<CHero> create(unsigned tid, int level);

  // Recomputes the five values from the five levels.
  void InitHeroAttribute();

  // The class form of the streams: uid, table id, level.
  bool serialize(CISStream& out) override;
  bool serialize(COSStream& in) override;

  int getHPLv() const { return m_levels[HP]; }
  int getHurtLv() const { return m_levels[Hurt]; }
  int getAwakeLv() const { return m_levels[Awake]; }
  int getSidewalkLv() const { return m_levels[Sidewalk]; }
  int getSkillpowerLv() const { return m_levels[Skillpower]; }
  void setHPLv(int lv) { m_levels[HP] = lv; }
  void setHurtLv(int lv) { m_levels[Hurt] = lv; }
  void setAwakeLv(int lv) { m_levels[Awake] = lv; }
  void setSidewalkLv(int lv) { m_levels[Sidewalk] = lv; }
  void setSkillpowerLv(int lv) { m_levels[Skillpower] = lv; }

  int getHP() const { return m_hp; }
  int getHurt() const { return m_hurt; }
  float getBall() const { return m_ball; }
  float getsidewalkTime() const { return m_sidewalkTime; }
  float getskillpower() const { return m_skillpower; }

  // The value of the attribute's level row (0 when missing), stored and returned.
  int getHPfromTHeroInit() { return static_cast<int>(_valueFromRow(HP)); }
  int getHurtfromTHeroInit() { return static_cast<int>(_valueFromRow(Hurt)); }
  float getAwakefromTHeroInit() { return static_cast<float>(_valueFromRow(Awake)); }
  float getSidewalkfromTHeroInit() { return static_cast<float>(_valueFromRow(Sidewalk)); }
  float getSkillpowerfromTHeroInit() { return static_cast<float>(_valueFromRow(Skillpower)); }

  // True when the dragon has no level row above the attribute's level, or the level is kLevelMax.
  bool isTopLevelHP() const { return _isTopLevel(HP); }
  bool isTopLevelHurt() const { return _isTopLevel(Hurt); }
  bool isTopLevelAwake() const { return _isTopLevel(Awake); }
  bool isTopLevelSidewalk() const { return _isTopLevel(Sidewalk); }
  bool isTopLevelSkillpower() const { return _isTopLevel(Skillpower); }

  // The next level, or the level itself at the top.
  int getHPLvUP() const { return _lvUp(HP); }
  int getHurtLvUP() const { return _lvUp(Hurt); }
  int getAwakeLvUP() const { return _lvUp(Awake); }
  int getSidewalkLvUP() const { return _lvUp(Sidewalk); }
  int getSkillpowerLvUP() const { return _lvUp(Skillpower); }

  // The value at the next level (0 when that row is missing).
  int getHPUPfromTHeroInit() { return static_cast<int>(_upValue(HP)); }
  int getHurtUPfromTHeroInit() { return static_cast<int>(_upValue(Hurt)); }
  float getAwakeUPfromTHeroInit() { return static_cast<float>(_upValue(Awake)); }
  float getSidewalkUPfromTHeroInit() { return static_cast<float>(_upValue(Sidewalk)); }
  float getSkillUPpowerfromTHeroInit() { return static_cast<float>(_upValue(Skillpower)); }
  int getHPUP() { return getHPUPfromTHeroInit(); }
  int getHurtUP() { return getHurtUPfromTHeroInit(); }
  float getBallUP() { return getAwakeUPfromTHeroInit(); }
  float getsidewalkTimeUP() { return getSidewalkUPfromTHeroInit(); }
  float getskillpowerUP() { return getSkillUPpowerfromTHeroInit(); }

  // The crystal price of the next level; without its row 0 for HP, 2000 for the others.
  int getHPUpToLvCrystal() { return _upToLvCrystal(HP); }
  int getHurtUpToLvCrystal() { return _upToLvCrystal(Hurt); }
  int getAwakeUpToLvCrystal() { return _upToLvCrystal(Awake); }
  int getSidewalkUpToLvCrystal() { return _upToLvCrystal(Sidewalk); }
  int getSkillUpToLvCrystal() { return _upToLvCrystal(Skillpower); }

  // The prices of up to eleven levels from the next one, to the first missing row.
  int getHPUpToTopCrystal() const { return _upToTopCrystal(HP); }
  int getHurtUpToTopCrystal() const { return _upToTopCrystal(Hurt); }
  int getAwakeUpToTopCrystal() const { return _upToTopCrystal(Awake); }
  int getSidewalkUpToTopCrystal() const { return _upToTopCrystal(Sidewalk); }
  int getSkillUpToTopCrystal() const { return _upToTopCrystal(Skillpower); }

  // One level up (not beyond the top); the dragon file is written when save is true.
  void levelUptoNextHP(bool save) { _levelUptoNext(HP, save); }
  void levelUptoNextHurt(bool save) { _levelUptoNext(Hurt, save); }
  void levelUptoNextAwake(bool save) { _levelUptoNext(Awake, save); }
  void levelUptoNextSidewalk(bool save) { _levelUptoNext(Sidewalk, save); }
  void levelUptoNextSkillpower(bool save) { _levelUptoNext(Skillpower, save); }
  // Up to the given level (not beyond the top), then the dragon file is written.
  void levelUptoHP(int level) { _levelUpto(HP, level); }
  void levelUptoHurt(int level) { _levelUpto(Hurt, level); }
  void levelUptoAwake(int level) { _levelUpto(Awake, level); }
  void levelUptoSidewalk(int level) { _levelUpto(Sidewalk, level); }
  void levelUptoSkillpower(int level) { _levelUpto(Skillpower, level); }
  // Up to the top level, then the dragon file is written.
  void levelUptoTopHP() { _levelUpto(HP, kNoLimit); }
  void levelUptoTopHurt() { _levelUpto(Hurt, kNoLimit); }
  void levelUptoTopAwake() { _levelUpto(Awake, kNoLimit); }
  void levelUptoTopSidewalk() { _levelUpto(Sidewalk, kNoLimit); }
  void levelUptoTopSkillpower() { _levelUpto(Skillpower, kNoLimit); }

  // The info text of the attribute's level row (empty when missing).
  std::string getHPLvInfo() { return _lvInfo(HP); }
  std::string getHurtLvInfo() { return _lvInfo(Hurt); }
  std::string getAwakeLvInfo() { return _lvInfo(Awake); }
  std::string getSidewalkLvInfo() { return _lvInfo(Sidewalk); }
  std::string getSkillpowerLvInfo() { return _lvInfo(Skillpower); }

  int getLv() const { return m_levels[Hurt]; }
  int getLevel() const { return m_level; }
  int getLvUP() const { return 0; }

  const CTHero* getTHero();
  const CTHeroInit* getTHeroInit();
  const CTHeroInit* getTHeroInitUP() const { return m_nextRow; }
  const CTHeroInit* getTHeroInit(int level) const;

  int getAttr();
  std::string getName();
  int getUnlockCrystal();
  int getUptoTopMoney();
  int getENCount();
  int getENMax();

  bool isEquip() const { return m_equip; }
  void setEquip(bool on) { m_equip = on; }
  unsigned getTid() const { return m_tid; }

 private:
  static constexpr int kNoLimit = 0x7FFFFFFF;

  CHero(unsigned tid, int level);
  void _lookUpRows();
  // Values pass through double, which holds the rows' ints and floats exactly.
  double _valueFromRow(EAttr a);
  bool _isTopLevel(EAttr a) const;
  int _lvUp(EAttr a) const;
  double _upValue(EAttr a);
  int _upToLvCrystal(EAttr a);
  int _upToTopCrystal(EAttr a) const;
  void _levelUptoNext(EAttr a, bool save);
  void _levelUpto(EAttr a, int level);
  std::string _lvInfo(EAttr a);
  void _storeValue(EAttr a, double value);

  unsigned m_tid = 0;
  bool m_equip = false;
  int m_level = 1;
  int m_levels[kAttrCount] = {1, 1, 1, 1, 1};
  int m_hp = 0;
  int m_hurt = 0;
  float m_ball = 0;
  float m_sidewalkTime = 0;
  float m_skillpower = 0;
  const CTHero* m_record = nullptr;
  const CTHeroInit* m_currentRow = nullptr;
  const CTHeroInit* m_nextRow = nullptr;
};
