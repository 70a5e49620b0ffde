/*
 * Holds the rules that a pattern's traits can name and finds them by that name. Each rule takes
 * the source and the trait's value as its operand. `Not` and `Or` call `Match` again on nested
 * patterns, so rules and matching recurse into each other. A source that does not fit mostly gives
 * false, while a malformed operand can throw.
 */
#include "por/algorithm/pattern_rules.h"

#include "base/text_utilities.h"
#include "por/algorithm/arrays.h"
#include "por/algorithm/data_accessor.h"
#include "por/algorithm/equality.h"
#include "por/algorithm/match.h"
#include "por/algorithm/order.h"
#include "por/algorithm/traits.h"
#include "por/core/dispatch.h"
#include "por/core/enumerate.h"
#include "por/core/errors.h"

namespace Por {
namespace {

using View::Unit;

constexpr Common::ErrorSource kSource{"enterprise/common/por/unit_match", 0x7579DF73E32DA0C3};

template <ValueKind kKind>
const auto& Require(const Unit& unit, const Common::ErrorLocation& location) {
  // For operands and sources whose kind a rule insists on; where another kind is merely no match,
  // the rules use `TryAs` instead.
  const auto* const value = TryAs<kKind>(unit);
  if (!value) throw ModuleError(MakeError(Errors::StructureMismatch, location));
  return *value;
}

// ---- Values ----

bool AnyValuePattern(const Unit&, const Unit&) { return true; }

bool LessPattern(const Unit& source, const Unit& bound) {
  // `Compare` orders units of different kinds by kind, so without the first test a source could be
  // less than a bound it has nothing in common with. When the values tie, traits decide: a 5
  // without traits is less than a 5 that has one. The next three rules work alike.
  return Util::SameValueType(source, bound) && Util::Compare(source, bound) < 0;
}

bool LessEqualPattern(const Unit& source, const Unit& bound) {
  return Util::SameValueType(source, bound) && Util::Compare(source, bound) <= 0;
}

bool GreaterPattern(const Unit& source, const Unit& bound) {
  return Util::SameValueType(source, bound) && Util::Compare(source, bound) > 0;
}

bool GreaterEqualPattern(const Unit& source, const Unit& bound) {
  return Util::SameValueType(source, bound) && Util::Compare(source, bound) >= 0;
}

bool BetweenPattern(const Unit& source, const Unit& range) {
  const ConstDataAccessor bounds(&range);
  const Unit& from = *bounds["From"].Get();
  const Unit& to = *bounds["To"].Get();
  // Checked before the source is looked at, so a range of mixed kinds throws whatever the source
  // is. A source of another kind than the bounds only fails to match.
  if (!Util::SameValueType(from, to)) {
    throw ModuleError(MakeError(Errors::RangeCheckFailed, kSource.At("ValidateBetweenPattern", 60)));
  }
  // Both ends belong to the range: with plain numbers, from 1 to 5 takes in 1 and 5 but not 6.
  return GreaterEqualPattern(source, from) && LessEqualPattern(source, to);
}

// ---- Texts ----

bool LikePattern(const Unit& source, const Unit& operand) {
  const String& pattern = Require<ValueKind::String>(operand, kSource.At("ValidateLikePattern", 144)).Get();
  const auto is_like = [&](const Unit& unit) {
    const auto* const text = TryAs<ValueKind::String>(unit);
    return text && Common::WildcardMatchW(text->Get(), pattern, u'%', u'_');
  };
  // One matching element is enough for a searchable array, and elements that are no strings are
  // passed over.
  return Util::IsSearchableArray(source) ? AnyElement(As<ValueKind::Array>(source), is_like) : is_like(source);
}

bool DirectRelativePattern(const Unit& source, const Unit& operand) {
  const String& prefix = Require<ValueKind::String>(operand, kSource.At("DirectRelativePattern", 201)).Get();
  const auto* const text = TryAs<ValueKind::String>(source);
  // Compares code units exactly, so case counts, and a text equal to the prefix matches too:
  // "pool" accepts "pool" and "pool1", but not "Pool1".
  return text && text->Get().starts_with(prefix);
}

// ---- Arrays ----

bool InPattern(const Unit& source, const Unit& array) { return Util::ArrayContains(array, source); }

bool ValueInPattern(const Unit& source, const Unit& array) { return Util::ArrayContainsValue(array, source); }

bool HasIntersectionPattern(const Unit& source, const Unit& array) {
  const auto& elements = Require<ValueKind::Array>(source, kSource.At("HasIntersectionPattern", 264));
  // Checked up front because an empty source never gets as far as looking into `array`, and a
  // wrong operand would then go unnoticed.
  Require<ValueKind::Array>(array, kSource.At("HasIntersectionPattern", 267));
  return AnyElement(elements, [&](const Unit& element) { return ValueInPattern(element, array); });
}

// ---- Traits ----

bool IsPattern(const Unit& source, const Unit& value) { return Util::HasTraitWithValue(source, "Is", value); }

bool PrimaryKeyPattern(const Unit& source, const Unit& value) {
  return Util::HasTraitWithValue(source, "PrimaryKey", value);
}

bool ForeignKeyPattern(const Unit& source, const Unit& value) {
  return Util::HasTraitWithValue(source, "ForeignKey", value);
}

bool SourcePattern(const Unit& source, const Unit& value) {
  // An operand that bears the trait `AnyValue` accepts whatever value `Source` has, but the source
  // must still have that trait.
  if (Util::HasTrait(value, "AnyValue")) return Util::HasTrait(source, "Source");
  return Util::HasTraitWithValue(source, "Source", value);
}

// ---- Other patterns ----

bool NotPattern(const Unit& source, const Unit& pattern) { return !Match(source, pattern); }

bool OrPattern(const Unit& source, const Unit& patterns) {
  // An empty list of alternatives matches everything; `AnyElement` alone would give false for it.
  return Util::GetArraySize(patterns) == 0 ||
         AnyElement(As<ValueKind::Array>(patterns), [&](const Unit& pattern) { return Match(source, pattern); });
}

struct Rule {
  Title name;
  MatchTraitPattern holds;
};

// `In` and `IncludedInArray` end in the same function with the roles swapped: for `In` the operand
// is the array, for `IncludedInArray` the source is. `ValueIn` and `ValueIncludedInArray` differ
// in the same way.
constexpr Rule kPatternTable[] = {
    {"AnyValue", AnyValuePattern},
    {"Between", BetweenPattern},
    {"DirectRelative", DirectRelativePattern},
    {"EqualValue", Util::AreValuesEqual},
    {"ForeignKey", ForeignKeyPattern},
    {"Greater", GreaterPattern},
    {"GreaterEqual", GreaterEqualPattern},
    {"HasIntersection", HasIntersectionPattern},
    {"In", InPattern},
    {"IncludedInArray", Util::ArrayContains},
    {"Is", IsPattern},
    {"Less", LessPattern},
    {"LessEqual", LessEqualPattern},
    {"Like", LikePattern},
    {"Not", NotPattern},
    {"Or", OrPattern},
    {"PrimaryKey", PrimaryKeyPattern},
    {"Source", SourcePattern},
    {"ValueIn", ValueInPattern},
    {"ValueIncludedInArray", Util::ArrayContainsValue},
};

}  // namespace

MatchTraitPattern GetPatternByName(const Title& name) {
  // The search is linear, so the table need not stay sorted, but of two entries with one name only
  // the first would be found.
  for (const Rule& rule : kPatternTable) {
    if (rule.name == name) return rule.holds;
  }
  throw ModuleError(MakeError(Errors::UnknownPattern, kSource.At("GetPatternByName", 312), name));
}

}  // namespace Por
