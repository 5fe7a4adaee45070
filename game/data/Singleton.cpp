#include "game/data/Singleton.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

void registerSingletonReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetSingletons() {
  // A destructor may look at an older singleton, never a newer one.
  std::vector<std::function<void()>> list;
  list.swap(resets());
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}
