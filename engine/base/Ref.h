#pragma once
// Intrusive reference counting. A new object starts with one reference held by
// its creator; autorelease() hands that reference to the pool, which gives it
// back after the current frame. Every object carries a process-unique id.

#include <cstdint>

namespace engine {

class Creator;  // the create helper (Create.h), which classes with hidden constructors befriend

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain();
  void release();
  Ref* autorelease();
  unsigned getReferenceCount() const { return m_refCount; }

  // Monotonic, never reused in a process; 0 means "no object". The first id is 2.
  uint32_t getObjectId() const { return m_objectId; }

 protected:
  Ref();
  virtual ~Ref();

 private:
  unsigned m_refCount = 1;
  uint32_t m_objectId;
};

}  // namespace engine
