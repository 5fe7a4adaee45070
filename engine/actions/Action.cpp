#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Sanitizer.h"
#include "engine/base/SlabPool.h"

namespace engine {

// Under AddressSanitizer every action is a heap block of its own instead, so
// that the sanitizer sees each one's lifetime and reports a leaked action.
#ifdef ENGINE_ADDRESS_SANITIZER
void* Action::operator new(std::size_t size) { return ::operator new(size); }
void Action::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
namespace {
// Never destroyed: actions may outlive every static object.
SlabPool& actionPool() {
  static SlabPool* pool = new SlabPool();
  return *pool;
}
}  // namespace

void* Action::operator new(std::size_t size) { return actionPool().allocate(size); }
void Action::operator delete(void* p, std::size_t size) noexcept { actionPool().free(p, size); }
#endif

void Action::startWithTarget(Node* target) {
  m_target = target;
  m_originalTarget = target;
}

void Action::stop() { m_target = nullptr; }

void Action::update(float) {}

void ActionInterval::initWithDuration(float d) { m_duration = std::max(0.f, d); }

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  m_elapsed = 0.f;
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  m_done = false;
}

void ActionInstant::step(float) {
  m_done = true;
  update(1.f);
}

}  // namespace engine
