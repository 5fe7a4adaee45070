#pragma once
// Table values become hit points here: damage, energy and maximum hit points
// come from content as floats or sums that need not fit an int.

#include <climits>
#include <cmath>

// The value truncated to an int, held within [-INT_MAX, INT_MAX] so that its
// negation is an int too; not a number gives 0.
inline int toHitPoints(double value) {
  if (std::isnan(value)) return 0;
  if (value >= double(INT_MAX)) return INT_MAX;
  if (value <= -double(INT_MAX)) return -INT_MAX;
  return int(value);
}
