/*
 * Turns each report about a property into a thrown error, so none of the three operations returns
 * to its caller. Missing properties and failed processing take their text from the message
 * catalogue, with the name put in; a type mismatch comes from a shared helper.
 */
#include "por/object/error_handler.h"

#include "base/catalog.h"
#include "por/core/errors.h"
#include "por/core/type_mismatch.h"
#include "por/object/errors.h"
#include "por/object/undying.h"

namespace Por {
namespace {

// Unlike `MakeError`, it sets no "TraceLevel".
Common::Error MakeReport(const Common::ErrorType& type, const Common::ErrorLocation& location, const Title& name) {
  return {type.code, FormatNameMessage(Common::LookupMessage(type.message), name).c_str(), location};
}

class ThrowingErrorHandler final : public ErrorHandler {
 public:
  void PropertyNotFound(const Title& name) override {
    throw MakeReport(Errors::PropertyNotFound, kObjectSource.At("PropertyNotFound", 52), name);
  }

  void PropertyTypeMismatch(const Title& name, ValueKind expected, ValueKind actual) override {
    throw Util::Detail::MakePropertyTypeMismatchError(name, expected, actual);
  }

  void PropertyProcessingError(const Title& name, const Common::Error& error) override {
    throw MakeReport(Errors::PropertyProcessingFailed, kObjectSource.At("PropertyProcessingError", 62), name)
        .WithReason(error);
  }
};

}  // namespace

// The handler must stay without fields: Undying does not compile for a class larger than a
// pointer.
ErrorHandler& GetThrowingErrorHandler() { return Undying<ThrowingErrorHandler>(); }

}  // namespace Por
