#pragma once
// Allocation helper of the action kinds: a new action handed to the autorelease pool.

#include <utility>

namespace engine {

template <typename T, typename... Args>
T* newAutoreleased(Args&&... args) {
  T* a = new T(std::forward<Args>(args)...);
  a->autorelease();
  return a;
}

}  // namespace engine
