#pragma once
// Walks over objects scattered in memory ask for the next ones early, so that
// their loads overlap instead of coming one after another.

namespace engine {

// Starts loading the first two cache lines of an object (a node's table
// pointer and the fields its setters write). A null object is allowed: a
// prefetch never faults.
inline void prefetchFront(const void* object) {
  __builtin_prefetch(object);
  __builtin_prefetch(static_cast<const char*>(object) + 64);
}

}  // namespace engine
