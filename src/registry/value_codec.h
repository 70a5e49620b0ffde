#pragma once

#include "base/error.h"
#include "base/text.h"
#include "registry/value.h"

namespace Common::Registry {

inline constexpr char16_t kStringType[] = u"TString";

// A value as a key file holds it.
struct StoredValue {
  bool operator==(const StoredValue&) const = default;

  String type;
  String text;
};

StoredValue Serialize(const RegistryValue& value);

// After an error `value` is as it was.
Error Deserialize(const StoredValue& stored, RegistryValue& value);

}  // namespace Common::Registry
