/*
 * Makes items only for ids the item table knows, so the getters can read m_record without a null
 * check.
 */
#include "game/profile/Item.h"

#include <algorithm>

#include "game/data/ItemTable.h"

CItem::CItem(unsigned tid, const CTItem* record) : m_record(record) { uid = tid; }

std::unique_ptr<CItem> CItem::create(unsigned tid) {
  const CTItem* record = CTItemManager::instance()->m_itemMap.find(tid);
  if (!record) return nullptr;
  return std::unique_ptr<CItem>(new CItem(tid, record));
}

void CItem::addCount(int n) {
  // Summed before clamping, so 65000 + 1000 stops at 65535 and 3 - 5 at 0.
  const long sum = static_cast<long>(m_count) + n;
  m_count = static_cast<unsigned short>(std::clamp<long>(sum, 0, kCountMax));
}

std::string CItem::getName() const { return m_record->m_Name; }

std::string CItem::getImage() const { return m_record->m_Image; }

std::string CItem::getExplain() const { return m_record->m_Explain; }
