#pragma once

#include <memory>

#include "base/non_copyable.h"
#include "por/core/unit_factory.h"
#include "por/object/error_handler.h"

namespace Serialization {

// Marks a class that is serialized as a category of its own.
class CategoryHolder {};

}  // namespace Serialization

namespace Por {

// Returns a type's default unit, which the caller does not own.
using DefaultValueGetter = Construction::Unit* (*)();

// All that a typed object consists of. Copies share the tree; the factory and the handler outlive them all.
struct ObjectState {
  std::shared_ptr<Construction::Unit> unit{};  // The root of the tree.
  Construction::Unit* branch = nullptr;        // The unit in that tree that the object stands for.
  Construction::UnitFactory* factory = nullptr;
  ErrorHandler* handler = nullptr;
  DefaultValueGetter default_value_getter = nullptr;
};

// The state of an object that stands for the whole of `unit`. A null `handler` becomes the throwing one.
ObjectState MakeObjectState(UnitPtr unit, Construction::UnitFactory* factory, ErrorHandler* handler);

class PlainObject : Common::NonCopyable {};

// Gives a composite unit a type. Objects that share a tree may end on different threads; nothing else is guarded.
class BaseObject : public PlainObject, public ::Serialization::CategoryHolder {
 public:
  // A null handler becomes the throwing one.
  explicit BaseObject(const ObjectState& state);
  virtual ~BaseObject() = default;

  // A deep copy of the branch, made by the object's factory.
  virtual UnitPtr CloneUnit() const;
  // What the getter returns. Throws `Errors::Internal` when there is none.
  virtual Construction::Unit* DefaultValue() const;

  // Each throws `Errors::UninitializedObject` when the state had none.
  Construction::UnitFactory& Factory() const;
  Construction::Unit& Branch() const;

  ErrorHandler& Handler() const { return *state_.handler; }

  void SetDefaultValueGetter(DefaultValueGetter getter) { state_.default_value_getter = getter; }

 private:
  ObjectState state_;
};

}  // namespace Por
