// The sign-in calendar of the profile. Dates are UTC calendar dates of the
// engine's clock; months are counted 0 to 11 as the files keep them.
#include <algorithm>

#include "engine/platform/Clock.h"
#include "game/data/SignTable.h"
#include "game/profile/User.h"

namespace {

struct SDate {
  int year, month, day;  // month 0 to 11
};

SDate today() {
  const std::tm t = engine::Clock::utc(engine::Clock::now());
  return {t.tm_year + 1900, t.tm_mon, t.tm_mday};
}

// Today lies outside the stored month or before the last sign-in activity:
// the clock was set back, and no day may become ready by it.
bool clockBehind(const SDate& now, const CUser& user) {
  auto key = [](int year, int month, int day) { return (static_cast<long long>(year) * 12 + month) * 32 + day; };
  return now.year != user.m_signYear || now.month != user.m_signMonth ||
         key(now.year, now.month, now.day) < key(user.m_lastSignYear, user.m_lastSignMonth, user.m_lastSignDay);
}

}  // namespace

int CUser::GetDaysInMonth(int year, int month) {
  switch (month) {
    case 2: return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    default: return 0;
  }
}

int CUser::getSignDays() const {
  const SDate now = today();
  if (m_firstYear != now.year && m_firstYear != now.year - 1) return 1;
  if (m_firstMonth < 0 || m_firstMonth > 11 || m_firstDay < 1 || m_firstDay > 31) return 1;
  const std::time_t first = engine::Clock::fromUtc(m_firstYear, m_firstMonth + 1, m_firstDay);
  const std::time_t current = engine::Clock::fromUtc(now.year, now.month + 1, now.day);
  return std::max(1, static_cast<int>((current - first) / 86400) + 1);
}

bool CUser::isSign() const {
  const SDate now = today();
  return m_signOpentimes == 0 || now.year != m_lastSignYear || now.month != m_lastSignMonth ||
         now.day != m_lastSignDay;
}

void CUser::initSign() {
  const SDate now = today();
  if (m_signYear == 0) {
    m_lastSignYear = now.year;
    m_lastSignMonth = now.month;
    m_lastSignDay = now.day;
  }
  CTSignManager* table = CTSignManager::instance();
  // Only a later month starts the calendar again: a clock set back must not
  // hand out a month that was already played.
  const bool laterMonth = now.year > m_signYear || (now.year == m_signYear && now.month > m_signMonth);
  if (laterMonth) {
    m_signPackages.clear();
    m_signDays.clear();
    m_signYear = now.year;
    m_signMonth = now.month;
    m_signStartDay = now.day;
    if (const CTSign* sign = table->yearToSign(now.year)) {
      std::vector<const CTSignPackage*> packages;
      sign->getPackage(now.month, packages);
      for (const CTSignPackage* package : packages) m_signPackages.push_back({package->TID, false});
      std::vector<const CTSignDay*> days;
      sign->getDay(now.month, days);
      std::stable_sort(days.begin(), days.end(), _user_sign_day_sort);
      for (const CTSignDay* day : days) m_signDays.push_back({day->TID, SUserSignDay::AHEAD});
      m_signRepairCount = table->m_mon_repair_count;
    }
  }
  const CTSign* sign = table->yearToSign(m_signYear);
  if (!sign || clockBehind(now, *this)) return;
  const long long sinceStart = static_cast<long long>(now.day) - m_signStartDay;
  for (SUserSignDay& entry : m_signDays) {
    if (entry.status != SUserSignDay::AHEAD) continue;
    const CTSignDay* record = sign->findDay(m_signMonth, entry.tid);
    if (!record) continue;
    if (record->m_day == sinceStart + 1)
      entry.status = SUserSignDay::AVAILABLE;
    else if (record->m_day > 1 && sinceStart >= record->m_day)
      entry.status = SUserSignDay::MISSED;
  }
}

void CUser::getSignToMonCount(int& available, int& taken) const {
  available = 0;
  taken = 0;
  for (const SUserSignDay& day : m_signDays) {
    if (day.status == SUserSignDay::AVAILABLE) ++available;
    if (day.status == SUserSignDay::TAKEN) ++taken;
  }
}
