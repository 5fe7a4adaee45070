#pragma once
// The player profile: crystals, the dragons, skills and items owned, stage
// progress, the tutorial, the daily sign-in calendar and the sound settings.
// Created on the first instance() call, after the tables have loaded, it reads
// every profile file at once; every operation that changes saved state writes
// the file it belongs to at once.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/data/Singleton.h"
#include "game/profile/DataObject.h"
#include "game/profile/Hero.h"
#include "game/profile/Item.h"
#include "game/profile/ProfileFile.h"
#include "game/profile/Skill.h"

class COSStream;
class CISStream;

// One package of the month's sign-in calendar.
struct SUserSignPackage {
  unsigned tid = 0;
  bool taken = false;
};

// One day of the month's sign-in calendar.
struct SUserSignDay {
  enum { AHEAD = 0, MISSED = 1, AVAILABLE = 2, TAKEN = 3 };
  unsigned tid = 0;
  int status = AHEAD;
};

class CUser : public CDataObject, public CSingleton<CUser> {
 public:
  static constexpr int kStageMax = 16;
  static constexpr unsigned kCrystalMax = 99999999;

  // Currency.
  unsigned getCrystal() const { return m_crystal; }
  void setCrystal(unsigned n);
  void addCrystal(int d);
  // How much of n crystals fits under the cap (0 for n of 0 or below).
  int addableCrystals(int n) const;

  // Items, by item table id.
  CItem* getItem(unsigned id) const;
  size_t getAllItem(std::vector<CItem*>& out) const;
  CItem* addItem(unsigned id, int n);
  void useItem(unsigned id, int n);
  // How many of n items addItem would add: 0 for a refused id (5, or one the
  // item table lacks) or n of 0 or below; a stack stops at its maximum.
  int addableItems(unsigned id, int n) const;
  // Sets how many of the item the profile holds, making its stack when there
  // is none (any id the item table has, 5 too) and saving; false, with
  // nothing changed, for an id the table lacks.
  bool setItemCount(unsigned id, int count);

  // Skills and dragons, by table id.
  CSkill* findSkillWithUID(unsigned id) const { return findSkillWithTID(id); }
  CSkill* findSkillWithTID(unsigned id) const;
  size_t getAllUpSkill(std::vector<CSkill*>& out) const;
  void Addskill(std::unique_ptr<CSkill> skill);
  unsigned getequipedskillId() const { return m_equipedSkillId; }
  void setequipedskillId(unsigned id);

  CHero* findHeroWithUID(unsigned id) const { return findHeroWithTID(id); }
  CHero* findHeroWithTID(unsigned id) const;
  void AddHero(std::unique_ptr<CHero> hero);
  CHero* getequipedHero() const { return m_equipedHero; }
  void setequipedHero(unsigned short id);

  unsigned getequipedRoleId() const { return m_equipedRoleId; }
  void setequipedRoleId(unsigned id);

  // Stages.
  int getselectStageID() const { return m_selectStage; }
  void setselectStageID(int stage) { m_selectStage = stage; }

  // Tutorial.
  int getUInewbieStatus() const { return m_newbieStatus; }
  int getUInewbieStep() const { return m_newbieStep; }
  bool getUInewbieisLevelUped() const { return m_levelUped; }
  bool getUInewbieisbuyedItem() const { return m_buyedItem; }
  bool getUInewbieisbuyedSkill() const { return m_buyedSkill; }
  void setUInewbieStatus(int status);
  void setUInewbieStep(int step);
  void setUInewbieisLevelUped(bool on);
  void setUInewbieisbuyedItem(bool on);
  void setUInewbieisbuyedSkill(bool on);
  bool isNewbieStoryEnd() const { return m_newbieStoryEnd; }
  bool getIsOpenStory() const { return m_openStory; }
  void initLevelupAllEnd();
  bool isLevelupAllEnd() const;
  // The login-day awards: getskill marks award 1 granted, getdragon award 2.
  void getskill();
  void getdragon();
  bool isSkillAwarded() const { return m_skillGift; }
  bool isDragonAwarded() const { return m_dragonGift; }
  bool isNotified() const { return m_notified; }
  void setNotified() { m_notified = true; }

  // Sign-in calendar (dates are UTC calendar dates of engine::Clock).
  static int GetDaysInMonth(int year, int month);
  int getSignDays() const;
  bool isSign() const;
  void initSign();
  void getSignToMonCount(int& available, int& taken) const;

  // Settings files.
  bool getVibrate();
  void saveVibrate(bool on);
  bool getMusicSet(bool& music, bool& effects);
  void saveMusicSet(bool music, bool effects, bool story);

  // Grants a compensation: the crystals (up to the cap) and the items 1, 3 and
  // 4 the profile holds. Returns what was granted, in the order of the
  // arguments; the fifth amount is never granted and stays 0.
  std::array<int, 5> Compensate(int crystals, int item1, int item3, int item4, int unused);
  // Leaves the game through the exit hook: by default the process ends at
  // once with status 0; the application installs an orderly shutdown instead,
  // and then this returns.
  void exitApp();
  // Null restores the default.
  static void setExitHook(std::function<void()> hook);
  unsigned IsAllSkillUnlock() const;

  // Writing the profile files.
  void saveHeroInfoToLocalFile();
  void saveSkillInfoToLocalFile();
  void saveItemInfoToLocalFile();
  void saveUserInfoToLocalFile();
  // Also stamps today as the last sign date.
  void saveSignInfoToLocalFile();
  void saveSignOpentimesToLocalFile();

  // Reads the plain bytes of one profile file into the profile, as at start;
  // false, changing nothing, for no bytes or no usable record.
  bool readProfileData(EProfileFile file, COSStream& in);

  // Stage progress, read and written directly by the battle and the screens.
  int m_highestStage = -1;  // index of the highest stage cleared; -1 none
  int m_stageCount = 0;     // stage information records, at most kStageMax
  int m_stageResults[kStageMax];
  bool m_isBossMode = false;  // not saved

  // Tutorial flags that the opening story and the battle set directly, then save.
  bool m_newbieStoryEnd = false;
  bool m_guidedBattleDone = false;  // without it, reading the user file clears the guide flags
  bool m_oneEnterLevelup = false;
  bool m_oneAppearEnemy = false;
  bool m_oneAppearGold = false;
  bool m_oneAppearMeteo = false;
  bool m_oneAppearBulletMany = false;
  bool m_oneAppearENEnemy = false;
  bool m_oneAppearHolyWater = false;
  bool m_oneAppearAwaken = false;
  bool m_battleGuideEnd = false;  // "oneAppearBatch"

  // Sign-in state, read and written directly by the sign-in calendar.
  int m_signYear = 0;
  int m_signMonth = 0;  // 0 to 11
  int m_signStartDay = 0;
  int m_signRepairCount = 0;
  int m_lastSignYear = 0;
  int m_lastSignMonth = 0;  // 0 to 11
  int m_lastSignDay = 0;
  int m_signOpentimes = 0;
  std::vector<SUserSignPackage> m_signPackages;
  std::vector<SUserSignDay> m_signDays;
  bool m_isOldVersion = false;  // the profile was found in the old version's files

  // Answers of the telemetry server, not saved.
  int m_isSign = 0;
  int m_onlineAnswers = 0;
  bool m_isOnline = false;

 private:
  friend class CSingleton<CUser>;
  CUser();

  bool _readLocalFile(EProfileFile file);
  void _saveLocalFile(EProfileFile file);
  void _writeData(EProfileFile file, CISStream& out) const;

  bool _readHeroData(COSStream& in);
  bool _readSkillData(COSStream& in);
  bool _readItemData(COSStream& in);
  bool _readUserData(COSStream& in);
  bool _readSignData(COSStream& in);
  void _writeUserData(CISStream& out) const;
  void _writeSignData(CISStream& out) const;

  void _equipFirstFlaggedHero();

  unsigned m_crystal = 8000;
  std::map<unsigned, std::unique_ptr<CItem>> m_items;
  std::map<unsigned, std::unique_ptr<CSkill>> m_skills;
  std::map<unsigned, std::unique_ptr<CHero>> m_heros;
  CHero* m_equipedHero = nullptr;
  unsigned m_equipedSkillId = 1;
  unsigned m_equipedRoleId = 0;
  int m_selectStage = 0;

  int m_newbieStatus = 0;
  int m_newbieStep = 1;
  bool m_levelUped = false;
  bool m_buyedItem = false;
  bool m_buyedSkill = false;
  bool m_skillGift = false;
  bool m_dragonGift = false;

  int m_firstDay = -1;
  int m_firstMonth = -1;  // 0 to 11
  int m_firstYear = -1;

  bool m_openStory = true;
  bool m_notified = false;
  bool m_vibrate = false;
  bool m_musicOn = false;
  bool m_effectsOn = false;
};
