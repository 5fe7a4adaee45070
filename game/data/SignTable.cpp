/*
 * Reads the sign-in calendar and answers lookups that start from a year's record. The manager
 * loads packages and year records first, then reads the month tables those years name and hands
 * each year a pointer back to itself. A year turns an index into a month name or a list of package
 * TIDs and lets the manager's maps resolve it. The pointers handed out belong to those maps, so
 * callers must not delete them.
 */
#include "game/data/SignTable.h"

#include "game/data/Expressions.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTSignPackage::load(const TiXmlNode* node) {
  // clang-format off
  F(price); F(backTexture); F(boxTexture); F(dayGet); F(expsGetList);
  // clang-format on
  return true;
}

bool CTSignDay::load(const TiXmlNode* node) {
  // clang-format off
  F(day); F(expsGet);
  // clang-format on
  return true;
}

bool _user_sign_day_sort(const CTSignDay* a, const CTSignDay* b) { return a->m_day < b->m_day; }

bool CTSign::load(const TiXmlNode* node) {
  F(year);
  std::string months;
  if (LoadXmlNode(node, "expsYearLinked", months)) _splitString(months.c_str(), ',', m_months);
  ExpItemList items;
  LoadXmlExpressions(node, "expsPackageLinked", items);
  for (const ExpItem& item : items) {
    // Other calls and calls without arguments add no group, so group indexes count the accepted
    // setPackage calls only. Arguments "1" and "2" become the group {1, 2}.
    if (item.first != "setPackage" || item.second.empty()) continue;
    std::vector<unsigned> group;
    for (const std::string& arg : item.second) group.push_back(static_cast<unsigned>(xmlToInt(arg.c_str())));
    m_packages.push_back(std::move(group));
  }
  return true;
}

const std::string* CTSign::monthName(int month) const {
  // Without an owner there are no month tables to search, so a record not yet linked by the
  // manager's load finds nothing. Indexes start at 0: with 12 months, both 12 and -1 fall back to
  // month 0.
  if (!m_owner || m_months.empty()) return nullptr;
  if (month < 0 || month >= static_cast<int>(m_months.size())) month = 0;
  return &m_months[month];
}

const CTSignDay* CTSign::findDay(int month, unsigned dayTID) const {
  const std::string* name = monthName(month);
  return name ? m_owner->findDay(*name, dayTID) : nullptr;
}

size_t CTSign::getDay(int month, std::vector<const CTSignDay*>& out) const {
  const std::string* name = monthName(month);
  return name ? m_owner->getDay(*name, out) : 0;
}

size_t CTSign::getPackage(int group, std::vector<const CTSignPackage*>& out) const {
  if (!m_owner || m_packages.empty()) return 0;
  if (group < 0 || group >= static_cast<int>(m_packages.size())) group = 0;
  const std::vector<unsigned>& tids = m_packages[group];
  if (tids.empty()) return 0;
  const CXmlTableMap<CTSignPackage>& packages = m_owner->m_packageMap;
  for (unsigned tid : tids)
    if (const CTSignPackage* package = packages.find(tid)) out.push_back(package);
  // Counts what the vector held before the call too, whereas the early exits return 0 and leave
  // the vector as it was.
  return out.size();
}

bool CTSignManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "package", m_packageMap);
  LoadXmlNode(document, "sign", m_signMap);
  LoadXmlNode(document, "mon_repair_count", m_mon_repair_count);
  LoadXmlNode(document, "retroactive_crystal", m_retroactive_crystal);
  // Runs after the sign records are read, because their month lists name the elements to look for.
  for (const auto& entry : m_signMap) {
    entry.second->m_owner = this;
    for (const std::string& month : entry.second->m_months) {
      // Years may share a month table, and reading it again would only produce records whose TIDs
      // are taken.
      if (m_monthTables.count(month)) continue;
      // The index operator creates the entry even if the document has no such element, so canByDay
      // is then true for a month with no days.
      LoadXmlNode(document, month.c_str(), m_monthTables[month]);
    }
  }
  return true;
}

const CTSign* CTSignManager::yearToSign(int year) const {
  for (const auto& entry : m_signMap)
    if (entry.second->m_year == year) return entry.second.get();
  return nullptr;
}

const CTSignDay* CTSignManager::findDay(const std::string& month, unsigned dayTID) const {
  auto it = m_monthTables.find(month);
  return it == m_monthTables.end() ? nullptr : it->second.find(dayTID);
}

size_t CTSignManager::getDay(const std::string& month, std::vector<const CTSignDay*>& out) const {
  auto it = m_monthTables.find(month);
  if (it == m_monthTables.end()) return 0;
  for (const auto& entry : it->second) out.push_back(entry.second.get());
  return out.size();
}
