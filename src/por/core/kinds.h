#pragma once

#include <cstdint>
#include <vector>

#include "base/error.h"
#include "base/guid.h"
#include "base/text.h"

namespace Por {

// The value of a blob.
using Bytes = std::vector<unsigned char>;

enum class ValueKind : std::uint32_t {
#define POR_KIND(Name, ...) Name,
#include "por/core/kinds.def"
  Unknown  // Of no unit: the kind has not been learned yet.
};

namespace Util {

// The name that messages use; for a number that is no kind, its digits.
String GetValueKindName(ValueKind kind);

}  // namespace Util
}  // namespace Por
