#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace Common {

// The whole chain as bytes: codes, locations, texts and parameters. The form is in docs/formats.md.
std::string SerializeError(const Error& error);

// The chain of the records that stand complete before the first malformed byte; success when there is none.
Error DeserializeError(std::string_view bytes);

// A copy of `name` that lives until exit; the same one for equal names. Safe from any thread.
const char* InternSourceName(std::string_view name);

}  // namespace Common
