/*
 * Tests a unit against a pattern tree, going down property by property through composites and
 * comparing other values whole.
 */
#include "por/algorithm/match.h"

#include "por/algorithm/equality.h"
#include "por/algorithm/pattern_rules.h"
#include "por/algorithm/traits.h"
#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por {
namespace {

bool SatisfiesRules(const View::Unit& source, const View::Unit& pattern) {
  // Stops at the first rule that fails, so later names are not looked up and cannot throw.
  return !AnyTrait(pattern,
                   [&](const View::Trait& rule) { return !GetPatternByName(rule.Name())(source, rule.Value()); });
}

bool MatchesProperties(const View::CompositeValue& source, const View::CompositeValue& pattern) {
  return !AnyProperty(pattern, [&](const View::Property& wanted) {
    const View::Property* const found = PropertyNamed(source, wanted.Name());
    return !found || !Match(found->Value(), wanted.Value());
  });
}

}  // namespace

bool Match(const View::Unit& source, const View::Unit& pattern) {
  const bool has_rules = Util::HasTraits(pattern);
  if (!has_rules && Util::IsNil(pattern)) return true;
  // Kinds are compared first, which the cast of `source` below relies on.
  if (!Util::SameValueType(source, pattern) || !SatisfiesRules(source, pattern)) return false;
  if (const auto* const properties = TryAs<ValueKind::Composite>(pattern)) {
    return MatchesProperties(As<ValueKind::Composite>(source), *properties);
  }
  // With rules, the pattern's value only fixes the kind: `QWord(0)` with one rule matches
  // `QWord(5)` if 5 satisfies it.
  return has_rules || Util::AreValuesEqual(source, pattern);
}

}  // namespace Por
