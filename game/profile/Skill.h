#pragma once
// One dragon skill of the player: its table id and whether it is selected for battle.

#include <memory>
#include <string>
#include <vector>

#include "game/profile/DataObject.h"

class CTSkillHero;

class CSkill : public CDataObject {
 public:
  // A skill of that table id, not equipped, in slot 1 (the slot argument is not used).
  static std::unique_ptr<CSkill> create(unsigned tid, unsigned short slot = 1);

  // The class form of the streams: uid, table id, equip flag.
  bool serialize(CISStream& out) override;
  bool serialize(COSStream& in) override;

  const CTSkillHero* getTSkill();
  unsigned getTid() const { return m_tid; }
  bool isUpEquip() const { return m_equip; }
  void setEquiped(bool on) { m_equip = on; }
  unsigned short getskillslot() const { return m_slot; }
  void setskillslot(unsigned short) {}

  std::string getImage();
  std::string getName();
  std::string getExplain();
  int getUnlockCrystal();
  int getNeedEN();
  float getAdditionToSkill();
  float getAdditionToHero();
  std::vector<float> getSkillParam();

 private:
  explicit CSkill(unsigned tid);

  unsigned m_tid = 0;
  bool m_equip = false;
  unsigned short m_slot = 1;
  const CTSkillHero* m_record = nullptr;
};
