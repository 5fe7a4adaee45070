#pragma once
// Objects handed over with autorelease(); clear() releases each once. The
// director clears the pool after every frame.

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& instance();

  void addObject(Ref* object);
  bool contains(const Ref* object) const;
  size_t size() const { return m_objects.size(); }
  // Releases everything added so far; objects autoreleased by those releases
  // (destructors may autorelease) are released in the same call.
  void clear();

 private:
  std::vector<Ref*> m_objects;
};

}  // namespace engine
