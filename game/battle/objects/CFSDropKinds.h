#pragma once
// The kinds of drop: hit points, energy, the power-up, gold and a profile
// item. The awakening kind exists as a type only; no drop of it is made.

#include "game/battle/objects/CFSDrop.h"

class CTItem;

// A drop that gives an amount: hit points (truncated when applied) or energy.
class CFSDropAmount : public CFSDrop {
 public:
  bool init(const CTDrop* record, float amount) {
    m_amount = amount;
    return CFSDrop::init(record);
  }
  float getAmount() const { return m_amount; }

 private:
  float m_amount = 0.f;
};

class CFSDropHP : public CFSDropAmount {};

class CFSDropEN : public CFSDropAmount {};

class CFSDropPE : public CFSDrop {};

class CFSDropAW : public CFSDrop {};

class CFSDropGold : public CFSDrop {
 public:
  bool init(const CTDrop* record, int value) {
    m_value = value;
    return CFSDrop::init(record);
  }
  int getValue() const { return m_value; }

 private:
  int m_value = 0;
};

class CFSDropItem : public CFSDrop {
 public:
  bool init(const CTDrop* record, const CTItem* item) {
    m_item = item;
    return CFSDrop::init(record);
  }
  const CTItem* getTItem() const { return m_item; }

 private:
  const CTItem* m_item = nullptr;
};
