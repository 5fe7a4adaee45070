#pragma once
// Owning pointer to a Ref: retains what it holds, releases it when replaced or destroyed.

#include <utility>

namespace engine {

template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : m_p(p) { if (m_p) m_p->retain(); }  // NOLINT: implicit by design
  RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
  RefPtr(RefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
  ~RefPtr() { if (m_p) m_p->release(); }

  RefPtr& operator=(const RefPtr& o) { reset(o.m_p); return *this; }
  RefPtr& operator=(RefPtr&& o) noexcept { if (this != &o) { T* old = m_p; m_p = o.m_p; o.m_p = nullptr; if (old) old->release(); } return *this; }
  RefPtr& operator=(T* p) { reset(p); return *this; }

  void reset(T* p = nullptr) {
    if (p) p->retain();
    T* old = m_p;
    m_p = p;
    if (old) old->release();
  }

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  explicit operator bool() const { return m_p != nullptr; }
  bool operator==(const T* p) const { return m_p == p; }
  bool operator!=(const T* p) const { return m_p != p; }

 private:
  T* m_p = nullptr;
};

}  // namespace engine
