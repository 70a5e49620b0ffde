#pragma once

#include "por/core/view.h"

namespace Por {

// The value under `key` in a map, which is a composite or an array of composites {"first": key, "second": value}; there
// the first pair with that key decides. Null when there is none, or when `map` is null or of another kind.
const View::Unit* FindMapElement(const View::Unit* map, const Title& key);

// Reads nested maps without a check at every step: `accessor["Range"]["From"].Get()`. The tree outlives it.
class ConstDataAccessor {
 public:
  // `unit` may be null.
  explicit ConstDataAccessor(const View::Unit* unit) : unit_(unit) {}

  ConstDataAccessor operator[](const Title& name) const;

  // Never null: throws `Errors::ElementNotFound`, which names the first element that was missing.
  const View::Unit* Get() const;

 private:
  const View::Unit* unit_;
  Title missing_;
};

}  // namespace Por
