#pragma once
// The kinds of drop: hit points, energy, the power-up, gold and a profile
// item. The awakening kind exists as a type only; no drop of it is made.

#include "game/battle/objects/CFSDrop.h"

class CTItem;

// A drop that gives an amount: hit points (truncated when applied) or energy.
class CFSDropAmount : public CFSDrop {
 public:
  float getAmount() const { return m_amount; }

 protected:
  CFSDropAmount(const CTDrop* record, float amount) : CFSDrop(record), m_amount(amount) {}

 private:
  float m_amount;
};

class CFSDropHP : public CFSDropAmount {
 public:
  CFSDropHP(const CTDrop* record, float amount) : CFSDropAmount(record, amount) {}
};

class CFSDropEN : public CFSDropAmount {
 public:
  CFSDropEN(const CTDrop* record, float amount) : CFSDropAmount(record, amount) {}
};

class CFSDropPE : public CFSDrop {
 public:
  explicit CFSDropPE(const CTDrop* record) : CFSDrop(record) {}
};

class CFSDropAW : public CFSDrop {
 public:
  explicit CFSDropAW(const CTDrop* record) : CFSDrop(record) {}
};

class CFSDropGold : public CFSDrop {
 public:
  CFSDropGold(const CTDrop* record, int value) : CFSDrop(record), m_value(value) {}
  int getValue() const { return m_value; }

 private:
  int m_value;
};

class CFSDropItem : public CFSDrop {
 public:
  CFSDropItem(const CTDrop* record, const CTItem* item) : CFSDrop(record), m_item(item) {}
  const CTItem* getTItem() const { return m_item; }

 private:
  const CTItem* m_item;
};
