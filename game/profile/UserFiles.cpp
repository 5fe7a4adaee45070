// The profile's files: what each holds, how it is written and how it is read back.
#include <algorithm>

#include "engine/platform/Clock.h"
#include "game/data/HeroTable.h"
#include "game/data/SkillTable.h"
#include "game/profile/BattleGuide.h"
#include "game/profile/ISStream.h"
#include "game/profile/OSStream.h"
#include "game/profile/User.h"

namespace {

// Byte sizes of one record as the writers lay it out; the readers divide by them to learn how many
// records fit. A dragon takes 4 (table id) + 4 (level) + 1 (equip) + 5 x 4 (the other levels) =
// 29; a skill 4 + 1, an item 4 + 2, a package 4 + 1, a day 4 + 4. A change to a written field must
// change its size here and its reader too.
constexpr unsigned kHeroRecordSize = 29;
constexpr unsigned kSkillRecordSize = 5;
constexpr unsigned kItemRecordSize = 6;
constexpr unsigned kSignPackageSize = 5;
constexpr unsigned kSignDaySize = 8;
constexpr int kTutorialStatusMax = 8;
constexpr int kStageResultMax = 3;

// n must not exceed the 16 bytes of the array; the largest call asks for 13.
void writeZeros(CISStream& out, unsigned n) {
  const char zeros[16] = {};
  out.write(zeros, n);
}

// Steps over n bytes by reading them into scratch, so n may be 16 at most; false when the bytes
// run out.
bool skip(COSStream& in, unsigned n) {
  char scratch[16];
  return in.read(scratch, n);
}


// Reads the values in order, stopping at the first that the bytes left cannot hold.
template <class... T>
bool readInOrder(COSStream& in, T&... values) {
  // The && fold runs left to right and stops at the first false, so the values after that one keep
  // what the caller put in them.
  return (in.read(values) && ...);
}

}  // namespace

// A missing file and one without a usable record both give false, so the constructor falls back to
// the same starter values for either.
bool CUser::_readLocalFile(EProfileFile file) {
  auto bytes = loadProfileFile(profileFileName(file, m_isOldVersion));
  if (!bytes) return false;
  COSStream in;
  in.beginRead(bytes->data(), static_cast<unsigned>(bytes->size()));
  return readProfileData(file, in);
}

// Writes the whole file anew from the current state, under the name the profile was loaded from,
// so that the next start finds it there.
void CUser::_saveLocalFile(EProfileFile file) {
  CISStream out;
  _writeData(file, out);
  saveProfileFile(profileFileName(file, m_isOldVersion), out);
}

void CUser::saveHeroInfoToLocalFile() { _saveLocalFile(EProfileFile::Hero); }
void CUser::saveSkillInfoToLocalFile() { _saveLocalFile(EProfileFile::Skill); }
void CUser::saveItemInfoToLocalFile() { _saveLocalFile(EProfileFile::Item); }
void CUser::saveUserInfoToLocalFile() { _saveLocalFile(EProfileFile::User); }
void CUser::saveSignOpentimesToLocalFile() { _saveLocalFile(EProfileFile::SignOpentimes); }

void CUser::saveSignInfoToLocalFile() {
  // The date is stamped before the write because it is part of the sign file; isSign later
  // compares it with the current day.
  const std::tm today = engine::Clock::utc(engine::Clock::now());
  m_lastSignYear = today.tm_year + 1900;
  m_lastSignMonth = today.tm_mon;
  m_lastSignDay = today.tm_mday;
  _saveLocalFile(EProfileFile::Sign);
}

bool CUser::getVibrate() {
  // Reset first, so that a missing file answers false and not the value of an earlier call.
  m_vibrate = false;
  _readLocalFile(EProfileFile::Vibrate);
  return m_vibrate;
}

void CUser::saveVibrate(bool on) {
  m_vibrate = on;
  _saveLocalFile(EProfileFile::Vibrate);
}

bool CUser::getMusicSet(bool& music, bool& effects) {
  // The members start from the caller's values, so a file that ends early returns those for the
  // settings it lacks. When nothing can be read, the caller's variables stay untouched.
  m_musicOn = music;
  m_effectsOn = effects;
  if (!_readLocalFile(EProfileFile::Music)) return false;
  music = m_musicOn;
  effects = m_effectsOn;
  return true;
}

void CUser::saveMusicSet(bool music, bool effects, bool story) {
  m_musicOn = music;
  m_effectsOn = effects;
  m_openStory = story;
  _saveLocalFile(EProfileFile::Music);
}

// Hero, skill and item files carry no count: the reader works it out from the length. The order
// and width of the fields here are the file format, and must match the readers below.
void CUser::_writeData(EProfileFile file, CISStream& out) const {
  switch (file) {
    case EProfileFile::Hero:
      for (const auto& entry : m_heros) {
        const CHero& hero = *entry.second;
        out.write(hero.getTid());
        out.write(hero.getLevel());
        out.write(hero.isEquip());
        // Same order as the reader's hp, hurt, skillpower, sidewalk, awake; all are plain ints, so
        // a swap would go unnoticed.
        for (int level : {hero.getHPLv(), hero.getHurtLv(), hero.getSkillpowerLv(), hero.getSidewalkLv(),
                          hero.getAwakeLv()})
          out.write(level);
      }
      break;
    case EProfileFile::Skill:
      for (const auto& entry : m_skills) {
        out.write(entry.second->getTid());
        out.write(entry.second->isUpEquip());
      }
      break;
    case EProfileFile::Item:
      for (const auto& entry : m_items) {
        // This uid comes back as the table id that _readItemData gives to CItem::create.
        out.write(entry.second->uid);
        out.write(entry.second->getCount());
      }
      break;
    case EProfileFile::User: _writeUserData(out); break;
    case EProfileFile::Sign: _writeSignData(out); break;
    case EProfileFile::SignOpentimes: out.write(m_signOpentimes); break;
    case EProfileFile::Vibrate: out.write(m_vibrate); break;
    case EProfileFile::Music:
      out.write(m_musicOn);
      out.write(m_effectsOn);
      out.write(m_openStory);
      break;
  }
}

bool CUser::readProfileData(EProfileFile file, COSStream& in) {
  if (in.bytesLeft() == 0) return false;
  switch (file) {
    case EProfileFile::Hero: return _readHeroData(in);
    case EProfileFile::Skill: return _readSkillData(in);
    case EProfileFile::Item: return _readItemData(in);
    case EProfileFile::User: return _readUserData(in);
    case EProfileFile::Sign: return _readSignData(in);
    case EProfileFile::SignOpentimes: return in.read(m_signOpentimes);
    case EProfileFile::Vibrate: return in.read(m_vibrate);
    case EProfileFile::Music:
      // One byte is enough to count as read: it sets the music flag, and the other two keep their
      // values.
      readInOrder(in, m_musicOn, m_effectsOn, m_openStory);
      return true;
  }
  return false;
}

// 29 bytes a dragon: table id, level, equip, then the HP, hurt, skill power,
// sidewalk and awake levels. Dragons the hero table lacks are skipped; when
// the table holds nothing (it failed to load) every dragon is kept, so a broken
// table cannot cost the player what the file holds.
bool CUser::_readHeroData(COSStream& in) {
  // Records are gathered in a local map, so a file without a usable one leaves the present dragons
  // in place.
  std::map<unsigned, std::unique_ptr<CHero>> heros;
  // The division drops an incomplete record at the end: 60 bytes give 2 dragons, and the last 2
  // bytes are ignored.
  for (unsigned n = in.bytesLeft() / kHeroRecordSize; n > 0; --n) {
    unsigned tid = 0;
    int level = 0, hp = 0, hurt = 0, skillpower = 0, sidewalk = 0, awake = 0;
    bool equip = false;
    readInOrder(in, tid, level, equip, hp, hurt, skillpower, sidewalk, awake);
    const auto& table = CTHeroManager::instance()->m_heroMap;
    // The record is read in full before this test, so skipping it leaves the stream at the start
    // of the next one. Of two records with the same id the first wins.
    if (heros.count(tid) || (!table.empty() && !table.find(tid))) continue;
    // Levels go through clampLevel, so a damaged file cannot bring in one outside its range.
    auto hero = CHero::create(tid, CHero::clampLevel(level));
    hero->setEquip(equip);
    hero->setHPLv(CHero::clampLevel(hp));
    hero->setHurtLv(CHero::clampLevel(hurt));
    hero->setSkillpowerLv(CHero::clampLevel(skillpower));
    hero->setSidewalkLv(CHero::clampLevel(sidewalk));
    hero->setAwakeLv(CHero::clampLevel(awake));
    hero->InitHeroAttribute();
    heros[tid] = std::move(hero);
  }
  if (heros.empty()) return false;
  // This destroys the previous dragons and leaves m_equipedHero dangling until the next call picks
  // one from the new map.
  m_heros = std::move(heros);
  _equipFirstFlaggedHero();
  return true;
}

// 5 bytes a skill: table id, equip. Skills the skill table lacks are skipped,
// unless the table holds nothing (as for dragons).
bool CUser::_readSkillData(COSStream& in) {
  std::map<unsigned, std::unique_ptr<CSkill>> skills;
  for (unsigned n = in.bytesLeft() / kSkillRecordSize; n > 0; --n) {
    unsigned tid = 0;
    bool equip = false;
    readInOrder(in, tid, equip);
    const auto& table = CTSkillHeroManager::instance()->m_skillMap;
    if (skills.count(tid) || (!table.empty() && !table.find(tid))) continue;
    auto skill = CSkill::create(tid);
    skill->setEquiped(equip);
    skills[tid] = std::move(skill);
  }
  if (skills.empty()) return false;
  // Pointers handed out earlier by findSkillWithTID end here. m_equipedSkillId is not touched; the
  // constructor derives it from the flags after the read.
  m_skills = std::move(skills);
  return true;
}

// 6 bytes an item: table id, 16-bit count. Items the item table lacks are skipped.
bool CUser::_readItemData(COSStream& in) {
  std::map<unsigned, std::unique_ptr<CItem>> items;
  for (unsigned n = in.bytesLeft() / kItemRecordSize; n > 0; --n) {
    unsigned tid = 0;
    unsigned short count = 0;
    readInOrder(in, tid, count);
    if (items.count(tid)) continue;
    auto item = CItem::create(tid);
    if (!item) continue;
    item->setCount(count);
    items[tid] = std::move(item);
  }
  if (items.empty()) return false;
  m_items = std::move(items);
  return true;
}

void CUser::_writeUserData(CISStream& out) const {
  // The balance is written twice; the reader discards the first copy and keeps the second.
  out.write(m_crystal);
  out.write(m_crystal);
  writeZeros(out, 2);
  out.write(m_highestStage);
  // All kStageMax results are written, however many stages the table has: 16 x 4 = 64 bytes.
  // Changing kStageMax would shift the fields after them.
  for (int result : m_stageResults) out.write(result);
  out.write(m_newbieStatus);
  out.write(m_newbieStep);
  for (bool flag : {m_levelUped, m_buyedItem, m_buyedSkill, m_newbieStoryEnd}) out.write(flag);
  // The number and order of the entries in kBattleGuides are part of the format; adding or moving
  // one changes where the later fields or flags are found.
  for (const SBattleGuide& guide : kBattleGuides) out.write(this->*guide.flag);
  writeZeros(out, 4);
  for (bool flag : {m_guidedBattleDone, m_skillGift, m_dragonGift}) out.write(flag);
  writeZeros(out, 13);
  out.write(m_firstDay);
  out.write(m_firstMonth);
  out.write(m_firstYear);
  out.write(m_equipedRoleId);
  writeZeros(out, 1);
  // Being last, this field can be left out under the old names without moving any other.
  if (!m_isOldVersion) out.write(m_signOpentimes);
}

// Reads field by field; a file that ends early leaves the fields after it as they were.
bool CUser::_readUserData(COSStream& in) {
  // The reading sits in a lambda so that an early return ends just the reading; the range checks
  // below it still run on a short file.
  [&] {
    unsigned firstCopy = 0;
    if (!in.read(firstCopy) || !in.read(m_crystal) || !skip(in, 2) || !in.read(m_highestStage)) return;
    for (int& result : m_stageResults)
      if (!in.read(result)) return;
    if (!in.read(m_newbieStatus) || !in.read(m_newbieStep)) return;
    for (bool* flag : {&m_levelUped, &m_buyedItem, &m_buyedSkill, &m_newbieStoryEnd})
      if (!in.read(*flag)) return;
    for (const SBattleGuide& guide : kBattleGuides)
      if (!in.read(this->*guide.flag)) return;
    if (!skip(in, 4)) return;
    for (bool* flag : {&m_guidedBattleDone, &m_skillGift, &m_dragonGift})
      if (!in.read(*flag)) return;
    if (!skip(in, 13) || !in.read(m_firstDay) || !in.read(m_firstMonth) || !in.read(m_firstYear) ||
        !in.read(m_equipedRoleId) || !skip(in, 1))
      return;
    if (!m_isOldVersion) in.read(m_signOpentimes);
  }();

  // Without a stage table (it failed to load) the progress is only held to the stage limit.
  m_highestStage = std::clamp(m_highestStage, -1, (m_stageCount > 0 ? m_stageCount : kStageMax) - 1);
  // Brings results into the range -1 to 3, so a stored 7 becomes 3.
  for (int& result : m_stageResults) result = std::clamp(result, -1, kStageResultMax);
  m_newbieStatus = std::clamp(m_newbieStatus, 0, kTutorialStatusMax);
  if (!m_guidedBattleDone)
    for (const SBattleGuide& guide : kBattleGuides) this->*guide.flag = false;
  // Selects the stage after the highest one cleared, or that one itself when it is the last. With
  // 10 stages, a highest of 4 selects 5 and a highest of 9 stays at 9.
  m_selectStage = m_highestStage + 1 < m_stageCount ? m_highestStage + 1 : m_highestStage;
  // Even a file cut short counts as read, so the constructor does not go on to its defaults for a
  // new player.
  return true;
}

void CUser::_writeSignData(CISStream& out) const {
  for (int value : {m_signYear, m_signMonth, m_signStartDay, m_signRepairCount, m_lastSignYear, m_lastSignMonth,
                    m_lastSignDay})
    out.write(value);
  // Two lists of varying length share this file, so each is preceded by its count. With 2 packages
  // and 30 days it takes 28 + 4 + 10 + 4 + 240 = 286 bytes.
  out.write(static_cast<int>(m_signPackages.size()));
  for (const SUserSignPackage& package : m_signPackages) {
    out.write(package.tid);
    out.write(package.taken);
  }
  out.write(static_cast<int>(m_signDays.size()));
  for (const SUserSignDay& day : m_signDays) {
    out.write(day.tid);
    out.write(day.status);
  }
}

// Reads field by field; a count that the bytes left cannot hold ends the reading.
bool CUser::_readSignData(COSStream& in) {
  for (int* value : {&m_signYear, &m_signMonth, &m_signStartDay, &m_signRepairCount, &m_lastSignYear,
                     &m_lastSignMonth, &m_lastSignDay})
    if (!in.read(*value)) return true;
  int count = 0;
  // The count is checked before it sizes the vector, so a damaged one cannot ask for a huge
  // allocation. With 20 bytes left at most 4 packages fit, and a count of 5 ends the reading with
  // the old lists kept.
  if (!in.read(count) || count < 0 || static_cast<unsigned>(count) > in.bytesLeft() / kSignPackageSize) return true;
  m_signPackages.assign(static_cast<size_t>(count), SUserSignPackage());
  for (SUserSignPackage& package : m_signPackages) readInOrder(in, package.tid, package.taken);
  // By now the packages have been replaced; a bad count here keeps them and leaves the days as
  // they were.
  if (!in.read(count) || count < 0 || static_cast<unsigned>(count) > in.bytesLeft() / kSignDaySize) return true;
  m_signDays.assign(static_cast<size_t>(count), SUserSignDay());
  for (SUserSignDay& day : m_signDays) readInOrder(in, day.tid, day.status);
  return true;
}
