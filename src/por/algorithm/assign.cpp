#include "por/algorithm/assign.h"

#include "por/algorithm/clone.h"
#include "por/algorithm/equality.h"
#include "por/core/children.h"
#include "por/core/dispatch.h"
#include "por/core/enumerate.h"
#include "por/core/errors.h"

namespace Por::Util {
namespace {

using Construction::UnitFactory;

constexpr Common::ErrorSource kSource{"enterprise/common/por/assign", 0x783ECC9AF307DFA2};

// Calls `action` with the two values, which must be of one kind.
void WithValues(Modification::Unit& target, const View::Unit& source, auto action) {
  BinaryValueOperation(target, source, action, [](ValueKind, ValueKind) {
    throw ModuleError(MakeError(Errors::DifferentTypes, kSource.At("Apply", 178)));
  });
}

// Calls `action` with the value of each source property and of its namesake, which the target must have.
void WithProperties(Modification::CompositeValue& target, const View::CompositeValue& source, auto action) {
  ForEachProperty(source, [&](const View::Property& property) {
    Modification::Property* const namesake = PropertyNamed(target, property.Name());
    if (!namesake) throw ModuleError(MakeError(Errors::DifferentProperties, kSource.At("Process", 94)));
    action(namesake->Value(), property.Value());
  });
}

void EnsureUnitsCanBeAssigned(Modification::Unit& target, const View::Unit& source) {
  if (!TraitsIncluded(source, target)) {
    throw ModuleError(MakeError(Errors::DifferentTraits, kSource.At("EnsureUnitsCanBeAssigned", 152)));
  }
  WithValues(target, source, []<typename Value>(Value& to, const auto& from) {
    if constexpr (Value::kKind == ValueKind::Composite) WithProperties(to, from, EnsureUnitsCanBeAssigned);
  });
}

void Write(Modification::Unit& target, const View::Unit& source, UnitFactory& factory) {
  WithValues(target, source, [&]<typename Value>(Value& to, const auto& from) {
    if constexpr (Value::kKind == ValueKind::Composite) {
      WithProperties(to, from, [&](Modification::Unit& part, const View::Unit& value) { Write(part, value, factory); });
    } else if constexpr (Value::kKind == ValueKind::Array) {
      to.Clear();
      ForEachElement(from, [&](const View::Unit& element) { to.PushBack(*Clone(element, factory)); });
    } else if constexpr (Value::kKind != ValueKind::Nil) {
      to.Set(from.Get());
    }
  });
}

// True when `unit` is `tree` or lies anywhere below it.
bool Contains(const View::Unit& tree, const View::Unit& unit) {
  return &tree == &unit || AnyChild(tree, [&](const View::Unit& child) { return Contains(child, unit); });
}

}  // namespace

void Assign(Modification::Unit& target, const View::Unit& source, UnitFactory& factory) {
  if (&target == &source) return;
  EnsureUnitsCanBeAssigned(target, source);
  if (Contains(target, source) || Contains(source, target)) {
    // Writing would destroy or change what is still to be read.
    Write(target, *Clone(source, factory), factory);
  } else {
    Write(target, source, factory);
  }
}

}  // namespace Por::Util
