#pragma once
// The AI plans an enemy's AI text names: a default plan and HP bands that
// switch to other plans while the hit-point fraction lies inside them.

#include <memory>
#include <vector>

class _CAISwitch {
 public:
  explicit _CAISwitch(unsigned ai) : m_ai(ai) {}
  virtual ~_CAISwitch() = default;
  unsigned m_ai;
};

// Holds while low <= fraction < high.
class _CAISwitchHP : public _CAISwitch {
 public:
  _CAISwitchHP(unsigned ai, float low, float high) : _CAISwitch(ai), m_low(low), m_high(high) {}
  bool holds(float fraction) const { return m_low <= fraction && fraction < m_high; }
  float m_low, m_high;
};

class _CAISwitchLinked {
 public:
  virtual ~_CAISwitchLinked() = default;
  // Appends what the text gives: "ai(id)" sets the default, every
  // "hp_ai(a,b,id)" a band from min(a, b) to max(a, b).
  void init(const char* exps);
  // The plan of the first band holding the fraction; the default when none does.
  unsigned planFor(float fraction) const;
  bool empty() const { return m_switches.empty(); }

  unsigned m_default = 0;
  std::vector<std::unique_ptr<_CAISwitch>> m_switches;
};
