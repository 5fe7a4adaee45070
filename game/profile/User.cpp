/*
 * Builds the player's state from the profile files, with starter values where the user, skill,
 * dragon or item file gives nothing usable, and saves the affected file from the setters. The
 * constructor depends on its order: the stage count comes before the user file, whose progress is
 * clamped by it, and the user file settles m_isOldVersion, which picks the names for later reads
 * and saves. Items, skills and dragons are owned by maps ordered by table id. Lookups hand out
 * plain pointers into them, and m_equipedHero is one more such pointer, kept in step with the
 * equip flags.
 */
#include "game/profile/User.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceIdentity.h"
#include "game/data/GamelevelTable.h"
#include "game/data/ItemTable.h"
#include "game/data/NewbieTable.h"
#include "game/data/SkillTable.h"
#include "game/profile/BattleGuide.h"

CUser::CUser() {
  // Filled before any read, because a user file that ends early leaves the results it does not
  // reach as they are.
  std::fill(std::begin(m_stageResults), std::end(m_stageResults), -1);
  m_stageCount = static_cast<int>(std::min<size_t>(CTGamelevelInfoManager::instance()->m_infoMap.size(), kStageMax));

  // The flag must be set before each attempt: it selects the file name and whether the user record
  // ends with the sign-in count.
  m_isOldVersion = true;
  if (!_readLocalFile(EProfileFile::User)) {
    m_isOldVersion = false;
    if (!_readLocalFile(EProfileFile::User)) {
      m_crystal = 8000;
      m_highestStage = -1;
      m_selectStage = 0;
    }
  }

  // Read after the user file, so this value replaces the one the user record may carry.
  _readLocalFile(EProfileFile::SignOpentimes);

  if (!_readLocalFile(EProfileFile::Skill)) {
    auto skill = CSkill::create(1);
    skill->setEquiped(true);
    m_skills[1] = std::move(skill);
    m_equipedSkillId = 1;
    m_equipedRoleId = 2;
    saveSkillInfoToLocalFile();
    saveUserInfoToLocalFile();
  } else {
    std::vector<CSkill*> equipped;
    // The skill file holds flags, not the equipped id, so the id is taken from the flagged skill
    // with the lowest table id, or 1 when none is flagged.
    m_equipedSkillId = getAllUpSkill(equipped) ? equipped.front()->getTid() : 1;
  }

  if (!_readLocalFile(EProfileFile::Hero)) {
    auto hero = CHero::create(1, 1);
    hero->setEquip(true);
    m_heros[1] = std::move(hero);
  }
  // A starter dragon made above is not yet in m_equipedHero; after a successful read this repeats
  // the choice the reader made.
  _equipFirstFlaggedHero();

  if (!_readLocalFile(EProfileFile::Item)) {
    // Stacks of zero still matter: Compensate adds to stacks that exist and skips the others.
    for (unsigned id : {1u, 3u, 4u}) {
      if (auto item = CItem::create(id)) {
        item->setCount(0);
        m_items[id] = std::move(item);
      }
    }
  }

  _readLocalFile(EProfileFile::Sign);

  // The first start fixes the date from which getSignDays counts, and saving it keeps later starts
  // from moving it.
  if (m_firstDay == -1) {
    const std::tm today = engine::Clock::utc(engine::Clock::now());
    m_firstDay = today.tm_mday;
    m_firstMonth = today.tm_mon;
    m_firstYear = today.tm_year + 1900;
    saveUserInfoToLocalFile();
  }
}

// The dragon the player rides: the first one carrying the equip flag, or the
// lowest one when a file left none carrying it.
void CUser::_equipFirstFlaggedHero() {
  // Cleared first, since the old pointer may refer to a dragon that a new read has just freed;
  // with no dragons it stays null.
  m_equipedHero = nullptr;
  for (auto& entry : m_heros) {
    if (entry.second->isEquip()) {
      m_equipedHero = entry.second.get();
      return;
    }
  }
  if (!m_heros.empty()) {
    m_equipedHero = m_heros.begin()->second.get();
    m_equipedHero->setEquip(true);
  }
}

void CUser::setCrystal(unsigned n) {
  // An amount above the cap is refused whole, not cut down to it.
  if (n > kCrystalMax) return;
  m_crystal = n;
  saveUserInfoToLocalFile();
}

void CUser::addCrystal(int d) {
  if (d > static_cast<int>(kCrystalMax)) return;
  // A negative d spends, through unsigned wrap-around: 500 and -200 give 300. Spending 200 out of
  // 100 wraps to 4294967196, which setCrystal refuses, so the balance stays at 100.
  setCrystal(m_crystal + static_cast<unsigned>(d));
}

int CUser::addableCrystals(int n) const {
  // The cap test also keeps the subtraction below from wrapping if a file held more than the cap.
  // With 99999990 held, n = 50 gives 9.
  if (n <= 0 || m_crystal >= kCrystalMax) return 0;
  return static_cast<int>(std::min<unsigned>(static_cast<unsigned>(n), kCrystalMax - m_crystal));
}

int CUser::addableItems(unsigned id, int n) const {
  if (id == 5 || n <= 0) return 0;
  const CItem* item = getItem(id);
  if (!item) return CTItemManager::instance()->m_itemMap.find(id) ? n : 0;
  return std::min(n, static_cast<int>(CItem::kCountMax) - item->getCount());
}

bool CUser::setItemCount(unsigned id, int count) {
  CItem* item = getItem(id);
  if (!item) {
    std::unique_ptr<CItem> created = CItem::create(id);
    if (!created) return false;
    item = created.get();
    m_items[id] = std::move(created);
  }
  item->setCount(static_cast<unsigned short>(std::clamp(count, 0, static_cast<int>(CItem::kCountMax))));
  saveItemInfoToLocalFile();
  return true;
}

CItem* CUser::getItem(unsigned id) const {
  auto it = m_items.find(id);
  return it == m_items.end() ? nullptr : it->second.get();
}

size_t CUser::getAllItem(std::vector<CItem*>& out) const {
  // Appends without clearing out, so the returned size includes whatever the caller already had in
  // it.
  for (const auto& entry : m_items) out.push_back(entry.second.get());
  return out.size();
}

CItem* CUser::addItem(unsigned id, int n) {
  if (id == 5 || n < 0) return nullptr;
  CItem* item = getItem(id);
  if (item) {
    item->addCount(n);
  } else if (auto created = CItem::create(id)) {
    // A new stack holds what was added, at least one.
    created->setCount(1);
    // For n = 3 this is 1 + 2; for n = 0 it adds nothing and the stack holds one.
    created->addCount(std::max(n, 1) - 1);
    item = created.get();
    m_items[id] = std::move(created);
  }
  saveItemInfoToLocalFile();
  return item;
}

void CUser::useItem(unsigned id, int n) {
  CItem* item = getItem(id);
  if (!item || n < 0) return;
  // Using more than is held empties the stack, which stays in the map with count 0.
  item->setCount(n >= item->getCount() ? 0 : static_cast<unsigned short>(item->getCount() - n));
  saveItemInfoToLocalFile();
}

CSkill* CUser::findSkillWithTID(unsigned id) const {
  auto it = m_skills.find(id);
  return it == m_skills.end() ? nullptr : it->second.get();
}

size_t CUser::getAllUpSkill(std::vector<CSkill*>& out) const {
  // Appends in table id order, as getAllItem does; a caller that tests the result must pass an
  // empty vector.
  for (const auto& entry : m_skills)
    if (entry.second->isUpEquip()) out.push_back(entry.second.get());
  return out.size();
}

void CUser::Addskill(std::unique_ptr<CSkill> skill) {
  // The profile takes ownership. A skill already owned is kept, and the new one is destroyed on
  // return without a save.
  if (!skill || findSkillWithTID(skill->getTid())) return;
  const unsigned tid = skill->getTid();
  m_skills[tid] = std::move(skill);
  saveSkillInfoToLocalFile();
}

void CUser::setequipedskillId(unsigned id) {
  m_equipedSkillId = id;
  saveSkillInfoToLocalFile();
}

CHero* CUser::findHeroWithTID(unsigned id) const {
  auto it = m_heros.find(id);
  return it == m_heros.end() ? nullptr : it->second.get();
}

void CUser::AddHero(std::unique_ptr<CHero> hero) {
  if (!hero || findHeroWithTID(hero->getTid())) return;
  const unsigned tid = hero->getTid();
  m_heros[tid] = std::move(hero);
  saveHeroInfoToLocalFile();
}

void CUser::setequipedHero(unsigned short id) {
  CHero* hero = findHeroWithTID(id);
  if (!hero) return;
  // The old flag is cleared before the new one is set: when id names the dragon already equipped,
  // the other order would leave it unflagged.
  if (m_equipedHero) m_equipedHero->setEquip(false);
  hero->setEquip(true);
  m_equipedHero = hero;
  saveHeroInfoToLocalFile();
}

void CUser::setequipedRoleId(unsigned id) {
  m_equipedRoleId = id;
  saveUserInfoToLocalFile();
}

void CUser::setUInewbieStatus(int status) {
  m_newbieStatus = status;
  saveUserInfoToLocalFile();
}

void CUser::setUInewbieStep(int step) {
  m_newbieStep = step;
  saveUserInfoToLocalFile();
}

void CUser::setUInewbieisLevelUped(bool on) {
  m_levelUped = on;
  saveUserInfoToLocalFile();
}

void CUser::setUInewbieisbuyedItem(bool on) {
  m_buyedItem = on;
  saveUserInfoToLocalFile();
}

void CUser::setUInewbieisbuyedSkill(bool on) {
  m_buyedSkill = on;
  saveUserInfoToLocalFile();
}

void CUser::getskill() {
  m_skillGift = true;
  saveUserInfoToLocalFile();
}

void CUser::getdragon() {
  m_dragonGift = true;
  saveUserInfoToLocalFile();
}

void CUser::initLevelupAllEnd() {
  std::vector<const CTNewbieLevelup*> records;
  CTNewbieManager::instance()->getAllLevelup(records);
  std::set<std::string> triggers;
  for (const CTNewbieLevelup* record : records) triggers.insert(record->m_expsNeed.first);
  // A guide whose trigger no level-up record carries is marked done, because isLevelupAllEnd waits
  // for all the flags. Nothing is saved here.
  for (const SBattleGuide& guide : kBattleGuides)
    if (!triggers.count(guide.trigger)) this->*guide.flag = true;
}

bool CUser::isLevelupAllEnd() const {
  return std::all_of(std::begin(kBattleGuides), std::end(kBattleGuides),
                     [this](const SBattleGuide& guide) { return this->*guide.flag; });
}

std::array<int, 5> CUser::Compensate(int crystals, int item1, int item3, int item4, int) {
  std::array<int, 5> granted{};
  // An amount outside this range grants no crystals, but the items below are still handled.
  if (crystals >= 0 && crystals <= 10000000) {
    granted[0] = addableCrystals(crystals);
    m_crystal += static_cast<unsigned>(granted[0]);
    saveUserInfoToLocalFile();
  }
  const std::pair<unsigned, int> items[] = {{1, item1}, {3, item3}, {4, item4}};
  bool changed = false;
  for (size_t i = 0; i < 3; ++i) {
    CItem* item = getItem(items[i].first);
    if (!item) continue;
    // Slot 0 holds the crystals, so the items go to slots 1 to 3.
    granted[i + 1] = addableItems(items[i].first, items[i].second);
    if (granted[i + 1] <= 0) continue;
    item->addCount(granted[i + 1]);
    changed = true;
  }
  if (changed) saveItemInfoToLocalFile();
  return granted;
}

namespace {
// Kept outside the profile, so the static setExitHook can run before the profile exists.
std::function<void()> g_exitHook;
}  // namespace

void CUser::setExitHook(std::function<void()> hook) { g_exitHook = std::move(hook); }

void CUser::exitApp() {
  engine::DeviceIdentity::identifier();
  // std::exit does not return, so an empty hook is never called.
  if (!g_exitHook) std::exit(0);
  g_exitHook();
}

// Returns 0 when the player owns every skill in the table, otherwise the table id of a randomly
// picked skill still locked.
unsigned CUser::IsAllSkillUnlock() const {
  std::vector<unsigned> locked;
  for (const auto& entry : CTSkillHeroManager::instance()->m_skillMap)
    if (!findSkillWithTID(entry.first)) locked.push_back(entry.first);
  if (locked.empty()) return 0;
  // The cast to an unsigned type comes before the remainder, so a negative random number still
  // gives an index within the list.
  return locked[static_cast<size_t>(engine::globalRandom().nextLong()) % locked.size()];
}
