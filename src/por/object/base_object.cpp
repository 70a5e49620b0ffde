/*
 * Builds the state of a typed object and guards access to it. MakeObjectState points the branch at
 * the root, the constructor stores the state, and CloneUnit goes through the checked accessors, so
 * an incomplete state throws instead of dereferencing null.
 */
#include "por/object/base_object.h"

#include <utility>

#include "por/algorithm/clone.h"
#include "por/core/errors.h"
#include "por/object/errors.h"

namespace Por {
namespace {

ErrorHandler* OrThrowing(ErrorHandler* handler) { return handler ? handler : &GetThrowingErrorHandler(); }

}  // namespace

ObjectState MakeObjectState(UnitPtr unit, Construction::UnitFactory* factory, ErrorHandler* handler) {
  // Read before the move: the braces below are evaluated left to right, and `unit` is null once
  // the first item is made.
  Construction::Unit* const branch = unit.get();
  return {std::move(unit), branch, factory, OrThrowing(handler)};
}

// A state may also be filled in by hand, and Handler() dereferences the pointer without a check.
BaseObject::BaseObject(const ObjectState& state) : state_(state) { state_.handler = OrThrowing(state.handler); }

UnitPtr BaseObject::CloneUnit() const {
  // An object that lacks both reports its factory.
  Construction::UnitFactory& factory = Factory();
  return Util::Clone(Branch(), factory);
}

Construction::Unit* BaseObject::DefaultValue() const {
  if (!state_.default_value_getter) throw Common::Error(Errors::Internal, kObjectSource.At("DefaultValue", 330));
  return state_.default_value_getter();
}

Construction::UnitFactory& BaseObject::Factory() const {
  if (!state_.factory) throw MakeError(Errors::UninitializedObject, kObjectSource.At("Factory", 245));
  return *state_.factory;
}

Construction::Unit& BaseObject::Branch() const {
  if (!state_.branch) throw MakeError(Errors::UninitializedObject, kObjectSource.At("Branch", 252));
  return *state_.branch;
}

}  // namespace Por
