#include "framework/async.h"

#include <utility>

#include "base/trace.h"

namespace Async {

TlsSynchronizationCallbackStorage& TlsSynchronizationCallbackStorage::Instance() {
  static TlsSynchronizationCallbackStorage storage;
  return storage;
}

SynchronizationCallback* TlsSynchronizationCallbackStorage::GetCurrent() const { return current_.Get(); }

void TlsSynchronizationCallbackStorage::Push(SynchronizationCallback& callback) {
  callback.parent_ = GetCurrent();
  if (callback.parent_) callback.calls_ = callback.parent_->calls_;
  current_.Set(&callback);
}

void TlsSynchronizationCallbackStorage::Pop() {
  SynchronizationCallback* const callback = GetCurrent();
  if (!callback) return;
  SynchronizationCallback* const parent = std::exchange(callback->parent_, nullptr);
  if (parent) parent->calls_ = callback->calls_;
  current_.Set(parent);
}

void TlsSynchronizationCallbackStorage::Invoke(void* argument) {
  SynchronizationCallback* callback = GetCurrent();
  if (!callback) return;
  ++callback->calls_;
  while (!callback->Accept(argument) && callback->parent_ && callback->parent_->calls_ == 0) {
    callback = callback->parent_;
  }
}

void BarrierDebugTracer::Accumulate(const Common::Error& result) {
  if (result) Common::TraceError(1, result);
}

}  // namespace Async
