/*
 * Finds elements in maps of two shapes and chains such lookups, putting off the error for a
 * missing one until `Get`. A failed step leaves an accessor without a unit that carries the
 * missing name.
 */
#include "por/algorithm/data_accessor.h"

#include "por/core/dispatch.h"
#include "por/core/enumerate.h"
#include "por/core/errors.h"
#include "por/core/value_getter.h"

namespace Por {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/const_data_accessor", 0xA472747888EECD86};

// Null when `unit` has no such property, or is no composite.
const View::Unit* PropertyValue(const View::Unit& unit, const Title& name) {
  const auto* const composite = TryAs<ValueKind::Composite>(unit);
  const View::Property* const property = composite ? PropertyNamed(*composite, name) : nullptr;
  return property ? &property->Value() : nullptr;
}

bool HasKey(const View::Unit& pair, const Title& key) {
  const String empty;
  const Util::Detail::UnitValueGetter<String, Util::TypeMismatchHandlers::ReturnFailSafeValue<String>> text_of{{empty}};
  const View::Unit* const first = PropertyValue(pair, "first");
  // The string unit holds UTF-16 and the key's text is UTF-8, so the two are compared after
  // conversion.
  return first && Common::Utf16ToUtf8String(text_of(*first)) == key.Text();
}

}  // namespace

const View::Unit* FindMapElement(const View::Unit* map, const Title& key) {
  if (!map) return nullptr;
  const auto* const pairs = TryAs<ValueKind::Array>(*map);
  if (!pairs) return PropertyValue(*map, key);

  const View::Unit* value = nullptr;
  AnyElement(*pairs, [&](const View::Unit& pair) {
    if (!HasKey(pair, key)) return false;
    // The search ends with this pair even if it has no `second`; the result is then null, and
    // later pairs with the same key do not count.
    value = PropertyValue(pair, "second");
    return true;
  });
  return value;
}

ConstDataAccessor ConstDataAccessor::operator[](const Title& name) const {
  // Keeps the first failure: if `Range` is missing, `["Range"]["From"]` still reports `Range`,
  // since the second step returns the accessor unchanged.
  if (!unit_) return *this;
  ConstDataAccessor child(FindMapElement(unit_, name));
  if (!child.unit_) child.missing_ = name;
  return child;
}

const View::Unit* ConstDataAccessor::Get() const {
  if (!unit_) throw ModuleError(MakeError(Errors::ElementNotFound, kSource.At("EnsureUnitIsValid", 125), missing_));
  return unit_;
}

}  // namespace Por
