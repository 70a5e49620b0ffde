#include "por/serialize/scopes.h"

#include <bit>

#include "base/trace.h"

namespace Serialization {
namespace {

constexpr int kEndFailureTraceLevel = 4;

void* AsContext(std::uint64_t version) { return std::bit_cast<void*>(static_cast<std::uintptr_t>(version)); }

}  // namespace

ContextScope::ContextScope(Serializer& serializer) : serializer_(serializer), saved_(serializer.GetContext()) {}

ContextScope::ContextScope(Serializer& serializer, std::uint64_t version)
    : serializer_(serializer),
      saved_(serializer.GetContext()),
      version_(version),
      changed_(saved_ != AsContext(version)) {
  if (changed_) serializer_.SetContext(AsContext(version));
}

ContextScope::~ContextScope() {
  if (changed_) serializer_.SetContext(saved_);
}

NodeScope::~NodeScope() {
  try {
    serializer_.EndNode(info_);
  } catch (const Common::Error& error) {
    Common::TraceError(kEndFailureTraceLevel, error);
  } catch (...) {
    // The node stays open, so the caller still learns of the failure: it gets no result.
  }
}

}  // namespace Serialization
