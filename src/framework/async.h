#pragma once

#include <array>
#include <cstdint>

#include "base/error.h"
#include "base/tls.h"

// The module's share of the agent's asynchronous runtime.
namespace Async {

inline constexpr Common::ErrorType InvalidResult{0xF90001, Common::Message::AsyncInvalidResult};
inline constexpr Common::ErrorType Canceled{0xF90002, Common::Message::AsyncCanceled};
inline constexpr std::array<std::uint32_t, 4> kCodesWithoutMessage{0xF9000A, 0xF90003, 0xF9000E, 0xF9000F};

class SynchronizationCallback {
 public:
  virtual ~SynchronizationCallback() = default;

  // True when the callback has dealt with `argument`.
  virtual bool Accept(void* argument) = 0;

  // The calls that were counted on this callback, with those that it took over from its parent and its children.
  std::int64_t Calls() const { return calls_; }

 private:
  friend class TlsSynchronizationCallbackStorage;

  SynchronizationCallback* parent_ = nullptr;
  std::int64_t calls_ = 0;
};

// A stack of callbacks for each thread. It does not own them.
class TlsSynchronizationCallbackStorage {
 public:
  static TlsSynchronizationCallbackStorage& Instance();

  virtual ~TlsSynchronizationCallbackStorage() = default;

  // Null when the stack is empty; `Pop` and `Invoke` then do nothing.
  virtual SynchronizationCallback* GetCurrent() const;
  virtual void Push(SynchronizationCallback& callback);
  virtual void Pop();
  // Counts a call and offers `argument` from the top down, until a callback accepts it or the next one has had calls.
  virtual void Invoke(void* argument);

 private:
  Common::Tls::Slot<SynchronizationCallback> current_;
};

class BarrierDebugTracer {
 public:
  virtual ~BarrierDebugTracer() = default;

  // Traces `result` when it is a failure.
  virtual void Accumulate(const Common::Error& result);
};

}  // namespace Async
