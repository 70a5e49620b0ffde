#pragma once

#include "base/error.h"
#include "base/non_copyable.h"
#include "por/core/kinds.h"
#include "por/core/title.h"

namespace Por {

// Where a typed object reports what is wrong with its property `name`.
class ErrorHandler : Common::NonCopyable {
 public:
  virtual ~ErrorHandler() = default;

  virtual void PropertyNotFound(const Title& name) = 0;
  virtual void PropertyTypeMismatch(const Title& name, ValueKind expected, ValueKind actual) = 0;
  virtual void PropertyProcessingError(const Title& name, const Common::Error& error) = 0;
};

// The handler that throws each report as a plain error. It serves any thread, also during load and exit.
ErrorHandler& GetThrowingErrorHandler();

}  // namespace Por
