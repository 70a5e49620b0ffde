/*
 * Builds units, properties and traits that live in memory. Each use of `POR_KIND` in `kinds.def`
 * becomes one create method, which passes its argument through `PrivateCopy` into an `Object`
 * around the holder chosen by `Holder`. Properties and traits copy the name but take over a value
 * that is already built.
 */
#include "por/memory/in_memory_factory.h"

#include <type_traits>
#include <utility>

#include "base/error_bytes.h"
#include "por/memory/array_holder.h"
#include "por/memory/composite_holder.h"
#include "por/memory/named_holders.h"
#include "por/memory/object.h"
#include "por/memory/value_holders.h"

namespace Por::Construction {
namespace {

constexpr Common::ErrorSource kTraitSource{"enterprise/common/por/trait_holder"};
constexpr Common::ErrorSource kPropertySource{"enterprise/common/por/property_holder"};

// The holder that implements each value interface.
template <typename Value>
struct Holder;
// The primary template has no definition, so a value interface that is not mapped here fails to
// compile.
template <>
struct Holder<NilValue> : std::type_identity<NilValueHolder> {};
template <typename T>
struct Holder<ScalarValue<T>> : std::type_identity<ScalarValueHolder<T>> {};
template <typename T>
struct Holder<ComplexValue<T>> : std::type_identity<ComplexValueHolder<T>> {};
template <>
struct Holder<ArrayValue> : std::type_identity<ArrayValueHolder> {};
template <>
struct Holder<CompositeValue> : std::type_identity<CompositeValueHolder> {};

// For a `Common::Error`, overload resolution prefers the non-template function below.
template <typename T>
T PrivateCopy(const T& value) {
  return value;
}

// A plain copy would share the records.
Common::Error PrivateCopy(const Common::Error& error) {
  return error ? Common::DeserializeError(Common::SerializeError(error)) : error;
}

}  // namespace

// For `String` the variadic part is `const String&`, which becomes the type of the parameter
// `value`. For a kind without a value it is empty, and `__VA_OPT__` drops both the parameter and
// the copy.
#define POR_KIND(Name, text, Value, ...)                                                  \
  UnitPtr InMemoryUnitFactory::Create##Name(__VA_OPT__(__VA_ARGS__ value)) {              \
    return std::make_unique<Object<Holder<Value>::type>>(__VA_OPT__(PrivateCopy(value))); \
  }
#include "por/core/kinds.def"

std::unique_ptr<View::Trait> InMemoryUnitFactory::CreateTrait(const Title& name, UnitPtr value) {
  return std::make_unique<TraitHolder<Title>>(name, std::move(value), kTraitSource.At("TraitHolder", 37));
}

std::unique_ptr<Property> InMemoryUnitFactory::CreateProperty(const Title& name, UnitPtr value) {
  return std::make_unique<PropertyHolder<Title>>(name, std::move(value), kPropertySource.At("PropertyHolder", 36));
}

std::unique_ptr<UnitFactory> CreateInMemoryUnitFactory() { return std::make_unique<InMemoryUnitFactory>(); }

}  // namespace Por::Construction
