#pragma once
// Removes the dead entries of a vector in place, keeping the order of the
// live ones and telling each one that moves its new index, for arrays whose
// entries are found through a stored index.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T, class IsLive, class Moved>
void closeGaps(std::vector<T>& entries, IsLive isLive, Moved moved) {
  size_t kept = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!isLive(entries[i])) continue;
    if (kept != i) {
      entries[kept] = std::move(entries[i]);
      moved(entries[kept], kept);
    }
    ++kept;
  }
  entries.resize(kept);
}

}  // namespace engine
