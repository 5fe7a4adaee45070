#pragma once
// Process-wide objects created on their first instance() call and kept until
// the process ends; resetSingletons() deletes them all (newest first) so that
// tests start from a fresh set.

#include <functional>

// Registers the deleter of a singleton just created (used by CSingleton).
void registerSingletonReset(std::function<void()> reset);

// Deletes every singleton made through CSingleton, newest first; the next
// instance() call of each creates it anew.
void resetSingletons();

template <class T>
class CSingleton {
 public:
  static T* instance() {
    if (!s_instance) {
      s_instance = new T();
      registerSingletonReset([] {
        T* old = s_instance;
        s_instance = nullptr;
        delete old;
      });
    }
    return s_instance;
  }
  // The instance if it exists, without creating it.
  static T* existing() { return s_instance; }

 protected:
  CSingleton() = default;

 private:
  static inline T* s_instance = nullptr;
};
