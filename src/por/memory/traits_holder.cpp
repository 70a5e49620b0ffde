/*
 * Keeps traits ordered by name, and places those of one name by value, so a name may recur with
 * different values. `Find` and `Remove` bisect to the first trait of a name and handle the run
 * that follows. `Add` uses `Find` to turn away a trait that is already held.
 */
#include "por/memory/traits_holder.h"

#include <algorithm>
#include <utility>

#include "por/algorithm/equality.h"
#include "por/algorithm/order.h"
#include "por/core/enumerate.h"
#include "por/core/errors.h"

namespace Por {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/traits_holder"};

bool Precedes(const View::Trait& left, const View::Trait& right) {
  const auto by_name = left.Name() <=> right.Name();
  return std::is_eq(by_name) ? Util::Less(left.Value(), right.Value()) : std::is_lt(by_name);
}

}  // namespace

void TraitsHolder::ForEach(ItemProcessor<const View::Trait>& processor) const { ProcessEach(traits_, processor); }

void TraitsHolder::Find(const Title& name, ItemProcessor<const View::Trait>& processor) const {
  for (auto at = FirstFromName(traits_, name); at != traits_.end() && (*at)->Name() == name; ++at) {
    if (processor.Process(**at)) return;
  }
}

void TraitsHolder::Add(std::unique_ptr<View::Trait> trait) {
  Construction::EnsureNotNull(trait.get(), kSource.At("Add", 109));
  // The order is not transitive: bisection stays in bounds, but may pass an equal trait by.
  auto equal = MakeProcessor<const View::Trait>(
      [&](const View::Trait& held) { return Util::AreUnitsEqual(held.Value(), trait->Value()); });
  Find(trait->Name(), equal);
  // The rejected duplicate is destroyed on return, as `trait` still owns it.
  if (equal.Stopped()) return;
  const auto at =
      std::partition_point(traits_.begin(), traits_.end(), [&](const auto& held) { return Precedes(*held, *trait); });
  // With values 1 and 3 under one name, a new 2 bisects to 3, precedes it and goes in between. A
  // trait that does not precede the one at `at` is not inserted.
  if (at == traits_.end() || Precedes(*trait, **at)) traits_.insert(at, std::move(trait));
}

std::uint32_t TraitsHolder::Remove(const Title& name) {
  // Nothing is destroyed while `name` is still read: it may be a removed trait's own.
  const auto first = FirstFromName(traits_, name);
  // For b in a, b, b, c, `first` is at index 1 and `last` at 3, so two are removed.
  const auto last = std::find_if(first, traits_.end(), [&](const auto& trait) { return trait->Name() != name; });
  const auto count = static_cast<std::uint32_t>(last - first);
  traits_.erase(first, last);
  return count;
}

}  // namespace Por
