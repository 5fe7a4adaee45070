#include "game/profile/Hero.h"

#include <algorithm>
#include <climits>

#include "game/data/HeroTable.h"
#include "game/profile/ISStream.h"
#include "game/profile/OSStream.h"
#include "game/profile/User.h"

namespace {

// What differs between the five attributes: the row's value, its price and
// info text, and the price when the row is missing. The HP price of the next
// level comes from the row of getHPLvUP() (the top row at the top level); the
// others look at the row above the level, so at the top they cost the fixed price.
struct SAttrRow {
  double (*value)(const CTHeroInit&);
  int CTHeroInit::*cost;
  int missingCost;
  std::string CTHeroInit::*info;
  bool topRowPricesTop;
};

const SAttrRow kAttrRows[CHero::kAttrCount] = {
    {[](const CTHeroInit& r) { return static_cast<double>(r.m_HP); }, &CTHeroInit::m_HpUPCrystal, 0,
     &CTHeroInit::m_HPInfo, true},
    {[](const CTHeroInit& r) { return static_cast<double>(r.m_Attackpower); }, &CTHeroInit::m_AttackUPCrystal, 2000,
     &CTHeroInit::m_AttackInfo, false},
    {[](const CTHeroInit& r) { return static_cast<double>(r.m_Ball); }, &CTHeroInit::m_AwakeUPCrystal, 2000, &CTHeroInit::m_AwakeInfo, false},
    {[](const CTHeroInit& r) { return static_cast<double>(r.m_PEDuration); }, &CTHeroInit::m_SidewalkUPCrystal, 2000,
     &CTHeroInit::m_RageInfo, false},
    {[](const CTHeroInit& r) { return static_cast<double>(r.m_Skillpower); }, &CTHeroInit::m_SkillUPCrystal, 2000,
     &CTHeroInit::m_SkillInfo, false},
};

// How many rows the price to the top adds up at most.
constexpr int kTopCrystalRows = 11;

}  // namespace

int CHero::clampLevel(int level) { return std::clamp(level, 1, kLevelMax); }

CHero::CHero(unsigned tid, int level) : m_tid(tid), m_level(level) {}

std::unique_ptr<CHero> CHero::create(unsigned tid, int level) {
  std::unique_ptr<CHero> hero(new CHero(tid, level));
  hero->getTHero();
  hero->_lookUpRows();
  hero->InitHeroAttribute();
  return hero;
}

void CHero::_lookUpRows() {
  m_currentRow = getTHeroInit(m_level);
  const CTHeroInit* next = getTHeroInit(m_level + 1);
  m_nextRow = next ? next : m_currentRow;
}

void CHero::InitHeroAttribute() {
  for (EAttr a : {HP, Hurt, Awake, Sidewalk, Skillpower}) _valueFromRow(a);
}

bool CHero::serialize(CISStream& out) {
  return CDataObject::serialize(out) && out.write(m_tid) && out.write(m_level);
}

bool CHero::serialize(COSStream& in) {
  if (!CDataObject::serialize(in) || !in.read(m_tid) || !in.read(m_level)) return false;
  m_level = clampLevel(m_level);
  m_record = nullptr;
  getTHero();
  _lookUpRows();
  return true;
}

const CTHeroInit* CHero::getTHeroInit(int level) const { return CTHeroManager::instance()->findHeroInit(m_tid, level); }

const CTHero* CHero::getTHero() {
  if (!m_record) m_record = CTHeroManager::instance()->m_heroMap.find(m_tid);
  return m_record;
}

const CTHeroInit* CHero::getTHeroInit() {
  if (!m_currentRow) m_currentRow = getTHeroInit(m_level);
  return m_currentRow;
}

void CHero::_storeValue(EAttr a, double value) {
  switch (a) {
    case HP: m_hp = static_cast<int>(value); break;
    case Hurt: m_hurt = static_cast<int>(value); break;
    case Awake: m_ball = static_cast<float>(value); break;
    case Sidewalk: m_sidewalkTime = static_cast<float>(value); break;
    case Skillpower: m_skillpower = static_cast<float>(value); break;
    case kAttrCount: break;
  }
}

double CHero::_valueFromRow(EAttr a) {
  m_currentRow = getTHeroInit(m_levels[a]);
  const double value = m_currentRow ? kAttrRows[a].value(*m_currentRow) : 0.0;
  _storeValue(a, value);
  return value;
}

// A row may cover levels without end; the dragon file keeps levels up to
// kLevelMax only, so levelling stops there too.
bool CHero::_isTopLevel(EAttr a) const { return m_levels[a] >= kLevelMax || getTHeroInit(m_levels[a] + 1) == nullptr; }

int CHero::_lvUp(EAttr a) const { return _isTopLevel(a) ? m_levels[a] : m_levels[a] + 1; }

double CHero::_upValue(EAttr a) {
  m_currentRow = getTHeroInit(_lvUp(a));
  return m_currentRow ? kAttrRows[a].value(*m_currentRow) : 0.0;
}

int CHero::_upToLvCrystal(EAttr a) {
  m_currentRow = getTHeroInit(kAttrRows[a].topRowPricesTop ? _lvUp(a) : m_levels[a] + 1);
  return m_currentRow ? m_currentRow->*kAttrRows[a].cost : kAttrRows[a].missingCost;
}

int CHero::_upToTopCrystal(EAttr a) const {
  long long sum = 0;
  const int from = _lvUp(a);
  for (int i = 0; i < kTopCrystalRows; ++i) {
    const CTHeroInit* row = getTHeroInit(from + i);
    if (!row) break;
    sum += row->*kAttrRows[a].cost;
  }
  // Held inside the int range, whatever prices the table holds.
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void CHero::_levelUptoNext(EAttr a, bool save) {
  m_levels[a] = _lvUp(a);
  _valueFromRow(a);
  if (save) CUser::instance()->saveHeroInfoToLocalFile();
}

void CHero::_levelUpto(EAttr a, int level) {
  while (m_levels[a] < level && !_isTopLevel(a)) _levelUptoNext(a, false);
  CUser::instance()->saveHeroInfoToLocalFile();
}

std::string CHero::_lvInfo(EAttr a) {
  m_currentRow = getTHeroInit(m_levels[a]);
  return m_currentRow ? m_currentRow->*kAttrRows[a].info : std::string();
}

int CHero::getAttr() { return getTHero() ? m_record->m_Attr : 0; }

std::string CHero::getName() { return getTHero() ? m_record->m_Name : std::string(); }

int CHero::getUnlockCrystal() { return getTHero() ? m_record->m_UnlockCrystal : 0; }

int CHero::getUptoTopMoney() { return getTHero() ? m_record->m_UplevelOnce : 0; }

int CHero::getENCount() { return getTHeroInit() ? m_currentRow->m_ENCount : 0; }

int CHero::getENMax() { return CTHeroManager::instance()->getENMax(getENCount()); }
