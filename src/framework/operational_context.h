#pragma once

namespace Core {

// What a worker thread is doing. The framework only carries pointers to it.
class OperationalContext;

// The one version of `OperationalContext` that this module knows.
inline constexpr int kOperationalContextVersion = 1;

// The calling thread's context, which is not owned and starts as null. Any other version is refused.
bool GetOperationalContext(OperationalContext*& context, int version);
bool SetOperationalContext(OperationalContext* context, int version);

class OperationalContextAccessorImpl {
 public:
  // The calling thread's context. A refusal is traced and gives null.
  virtual OperationalContext* GetContext() const;
  virtual ~OperationalContextAccessorImpl() = default;
};

}  // namespace Core
