/*
 * Parses an enemy's AI text into a default plan and hit-point bands, then answers which plan
 * applies at a given fraction.
 */
#include "game/battle/objects/AISwitch.h"

#include <algorithm>

#include "game/data/ExpressionArgs.h"
#include "game/data/Expressions.h"

void _CAISwitchLinked::init(const char* exps) {
  ExpItemMap items;
  _expressions(exps, items);
  for (const auto& item : items) {
    const ExpArgs& args = item.second;
    if (item.first == "ai") {
      m_default = unsigned(argInt(args, 0));
    } else if (item.first == "hp_ai") {
      // The bounds may come in either order: hp_ai(0.5,0.2,3) gives plan 3 from 0.2 up to, but not
      // including, 0.5.
      const float a = argFloat(args, 0), b = argFloat(args, 1);
      m_switches.push_back(std::make_unique<_CAISwitchHP>(unsigned(argInt(args, 2)), std::min(a, b), std::max(a, b)));
    }
  }
}

unsigned _CAISwitchLinked::planFor(float fraction) const {
  // Where bands overlap, the one stored first wins.
  for (const auto& s : m_switches) {
    const auto* band = dynamic_cast<const _CAISwitchHP*>(s.get());
    if (band && band->holds(fraction)) return band->m_ai;
  }
  return m_default;
}
