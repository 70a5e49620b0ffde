#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/non_copyable.h"

// Reference-counted objects, and weak references that can tell whether their object still lives.
// Everything here is safe from any thread.
namespace Ref {

// Stands in for an object, and outlives it for as long as references are attached.
struct Proxy;

class Object : Common::NonCopyable {
 public:
  virtual ~Object();

  void AddRef() { references_.fetch_add(1, std::memory_order_relaxed); }
  // For the callback of a weak reference: false when the last reference is gone and the object is about to follow.
  bool TryAddRef();
  void Release();

  // From now on the references that were attached find the object dead. Always true.
  bool DetachProxy();

 protected:
  // Starts with its maker's reference.
  Object() = default;

  // By default detaches the proxy and deletes the object.
  virtual void OnZeroRefCount();

 private:
  friend class Reference;

  std::atomic<std::int64_t> references_ = 1;
  std::shared_ptr<Proxy> proxy_;  // Made on demand. Guarded by the lock of all proxies.
};

// The target is the callback's to keep, in its context; the reference keeps the callback from handing out a dead one.
class Reference : Common::NonCopyable {
 public:
  // The kind of reference that attaches to its object's proxy. No other kind learns of the object's death.
  static constexpr int kAttached = 7;

  enum class Event { Reset = 1, Lock = 3 };
  // Runs under the lock of all proxies, which keeps an attached object from being deleted meanwhile.
  using Callback = void (*)(void* context, Event event, void* argument);

  // `object` may be null, here and in `Reset`.
  Reference(int kind, Object* object, void* context, Callback callback);

  // Lets go of the old object, passes `argument` to the callback, and attaches to `object`.
  void Reset(Object* object, void* argument);
  // Unless the object is dead, has the callback hand out a strong reference through `argument`.
  void Lock(void* argument) const;

 private:
  void AttachTo(Object* object);
  void Notify(Event event, void* argument) const;

  std::shared_ptr<Proxy> proxy_;
  int kind_;
  void* context_;
  Callback callback_;
};

}  // namespace Ref
