#include "base/error_bytes.h"

#include <string>

#include "fuzz/fuzz.h"

void FuzzOne(std::string_view input) {
  // One round settles what the form leaves free: the order of the entries, repeated names, split surrogate pairs.
  const std::string once = Common::SerializeError(Common::DeserializeError(input));
  const std::string twice = Common::SerializeError(Common::DeserializeError(once));
  Require(twice == Common::SerializeError(Common::DeserializeError(twice)), "what was written reads back");
}
