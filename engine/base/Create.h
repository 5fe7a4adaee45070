#pragma once
// The one way a reference-counted object comes to life: constructed,
// initialised, and handed to the autorelease pool. A failed initialisation
// gives back the creator's reference (release, never delete) and yields null.
// A class whose constructor or initialiser is not public names Creator a friend.

#include <utility>

namespace engine {

class Creator {
 public:
  // A new T initialised by its init(args...).
  template <class T, class... Args>
  static T* create(Args&&... args) {
    return createWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
  }

  // A new T set up by setup(T&), which runs its initialiser and anything else
  // the object needs before anyone sees it, and says whether that worked.
  template <class T, class Setup>
  static T* createWith(Setup&& setup) {
    T* object = new T();
    if (!std::forward<Setup>(setup)(*object)) {
      object->release();
      return nullptr;
    }
    object->autorelease();
    return object;
  }
};

template <class T, class... Args>
T* create(Args&&... args) {
  return Creator::create<T>(std::forward<Args>(args)...);
}

template <class T, class Setup>
T* createWith(Setup&& setup) {
  return Creator::createWith<T>(std::forward<Setup>(setup));
}

}  // namespace engine
