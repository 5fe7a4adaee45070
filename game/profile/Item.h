#pragma once
// One stack of items of the player; its uid is the item's table id.

#include <memory>
#include <string>

#include "game/profile/DataObject.h"

class CTItem;

class CItem : public CDataObject {
 public:
  static constexpr unsigned kCountMax = 65535;

  // An item of that table id with count 1; null when the item table lacks it.
  static std::unique_ptr<CItem> create(unsigned tid);

  std::string getName() const;
  std::string getImage() const;
  std::string getExplain() const;
  unsigned short getCount() const { return m_count; }
  void setCount(unsigned short count) { m_count = count; }
  // Adds n, held at kCountMax instead of wrapping.
  void addCount(int n);
  unsigned short getStack() const { return m_stack; }

 private:
  CItem(unsigned tid, const CTItem* record);

  const CTItem* m_record = nullptr;
  unsigned short m_count = 1;
  unsigned short m_stack = 0;
};
