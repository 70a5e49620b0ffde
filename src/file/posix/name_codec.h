#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

// File names between UTF-16 and the platform's character set. Every native name makes the round trip unchanged: a
// byte that does not decode travels as one of the units U+F880 to U+F8FF, and so do the bytes of those very characters.
// Empty when the name cannot be converted. Safe from any thread.
std::string FileNameToNative(std::u16string_view name);
String FileNameToUnicode(std::string_view native);

// Tells a failure from the empty name. Null cannot be converted.
std::optional<std::string> TryFileNameToNative(const char16_t* name);
