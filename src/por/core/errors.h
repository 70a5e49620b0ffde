#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/error.h"
#include "por/core/title.h"

namespace Por {

namespace Errors {

using Common::ErrorType;
using Common::Message;

inline constexpr ErrorType PathNotAccessible{0xFA0001, Message::PorPathNotAccessible};
inline constexpr ErrorType TypeMismatch{0xFA000A, Message::PorTypeMismatch};
inline constexpr ErrorType PropertyTypeMismatch{TypeMismatch.code, Message::PorPropertyTypeMismatch};
inline constexpr ErrorType NullUnit{0xFA000B, Message::PorNullUnit};
inline constexpr ErrorType StructureMismatch{0xFA000E, Message::PorStructureMismatch};
inline constexpr ErrorType UnknownPattern{StructureMismatch.code, Message::PorUnknownPattern};
inline constexpr ErrorType RangeCheckFailed{StructureMismatch.code, Message::PorRangeCheckFailed};
inline constexpr ErrorType OutOfRange{0xFA000F, Message::PorOutOfRange};
inline constexpr ErrorType DifferentProperties{0xFA0010, Message::PorAssignDifferentProperties};
inline constexpr ErrorType DifferentTypes{0xFA0011, Message::PorAssignDifferentTypes};
inline constexpr ErrorType DifferentTraits{0xFA0012, Message::PorAssignDifferentTraits};
inline constexpr ErrorType TraitNotUnique{0xFA001C, Message::PorTraitNotUnique};
inline constexpr ErrorType TraitNotFound{0xFA001D, Message::PorTraitNotFound};
inline constexpr ErrorType ElementNotFound{0xFA0020, Message::PorElementNotFound};

}  // namespace Errors

// What the model throws, unless a declaration says "plain": that is a `Common::Error` itself.
class ModuleError : public Common::Error {
 public:
  explicit ModuleError(Common::Error error) noexcept : Error(std::move(error)) {}
};

// An error of the model's own kind, which has the number parameter "TraceLevel" = 1. `arguments`, or the one `name`,
// fill the placeholders of its message.
Common::Error MakeError(const Common::ErrorType& type, const Common::ErrorLocation& location) noexcept;
Common::Error MakeError(const Common::ErrorType& type, const Common::ErrorLocation& location,
                        const std::vector<String>& arguments);
Common::Error MakeError(const Common::ErrorType& type, const Common::ErrorLocation& location, const Title& name);

// A text of the catalog with `name` for "{0}".
String FormatNameMessage(const char16_t* text, const Title& name);

namespace Util {

// A text of the catalog with `argument` for "{0}". Null counts as the empty text.
String FormatMessage(const char16_t* text, const String& argument);

}  // namespace Util

namespace Construction {

Common::Error MakeNullUnitError(const Common::ErrorLocation& location) noexcept;

// Both throw `Errors::NullUnit`.
inline void EnsureNotNull(const void* part, const Common::ErrorLocation& location) {
  if (!part) throw ModuleError(MakeNullUnitError(location));
}

template <typename T>
std::unique_ptr<T> NotNull(std::unique_ptr<T> owned, const Common::ErrorLocation& location) {
  EnsureNotNull(owned.get(), location);
  return owned;
}

}  // namespace Construction
}  // namespace Por
