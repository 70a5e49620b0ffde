#include "framework/object_proxy.h"

#include "base/assertion.h"
#include "base/locks.h"

namespace Ref {
namespace {

constexpr Common::ErrorSource kSource{"processor/ref"};

constinit Common::RecursiveLock proxy_lock;

}  // namespace

struct Proxy {
  bool dead = false;
};

Object::~Object() { DetachProxy(); }

bool Object::TryAddRef() {
  std::int64_t count = references_.load(std::memory_order_relaxed);
  while (count > 0 && !references_.compare_exchange_weak(count, count + 1, std::memory_order_relaxed)) {
  }
  return count > 0;
}

void Object::Release() {
  const std::int64_t count = references_.fetch_sub(1, std::memory_order_acq_rel);
  if (Common::Verify(count > 0, "RefCount > 0", kSource, 74) && count == 1) OnZeroRefCount();
}

void Object::OnZeroRefCount() {
  if (DetachProxy()) delete this;
}

bool Object::DetachProxy() {
  const Common::ScopedLock lock(proxy_lock);
  if (proxy_) proxy_->dead = true;
  proxy_.reset();
  return true;
}

Reference::Reference(int kind, Object* object, void* context, Callback callback)
    : kind_(kind), context_(context), callback_(callback) {
  const Common::ScopedLock lock(proxy_lock);
  AttachTo(object);
}

void Reference::Reset(Object* object, void* argument) {
  const Common::ScopedLock lock(proxy_lock);
  proxy_.reset();
  Notify(Event::Reset, argument);
  AttachTo(object);
}

void Reference::Lock(void* argument) const {
  const Common::ScopedLock lock(proxy_lock);
  if (!proxy_ || !proxy_->dead) Notify(Event::Lock, argument);
}

void Reference::AttachTo(Object* object) {
  if (kind_ != kAttached || !object) return;
  if (!object->proxy_) object->proxy_ = std::make_shared<Proxy>();
  proxy_ = object->proxy_;
}

void Reference::Notify(Event event, void* argument) const {
  if (Common::Verify(callback_ != nullptr, "Callback != 0", kSource, 212)) callback_(context_, event, argument);
}

}  // namespace Ref
