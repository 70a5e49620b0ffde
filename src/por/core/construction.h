#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "por/core/modification.h"

namespace Por {

using UnitPtr = std::unique_ptr<Construction::Unit>;

// The face that builds: what factories make, and what arrays, properties and traits own. Every operation that takes
// something over refuses null with `Errors::NullUnit` and changes nothing.
namespace Construction {

// The visitor of this face; `Util::UnitBuilder` is something else.
using UnitBuilder = UnitVisitor<Face::Construction>;

class Traits : public Modification::Traits {
 public:
  // Drops `trait` when there is one of its name whose value is neither less nor greater.
  virtual void Add(std::unique_ptr<View::Trait> trait) = 0;
  // Returns how many traits had that name.
  virtual std::uint32_t Remove(const Title& name) = 0;
};

class Unit : public Modification::Unit {
 public:
  using Modification::Unit::Accept;
  using Modification::Unit::Traits;

  virtual void Accept(UnitBuilder& builder) = 0;
  virtual Construction::Traits& Traits() = 0;
};

class Property : public Modification::Property {
 public:
  using Modification::Property::Value;

  Unit& Value() override = 0;
};

class NilValue : public Modification::NilValue {};

template <typename T>
class ScalarValue : public Modification::ScalarValue<T> {};

template <typename T>
class ComplexValue : public Modification::ComplexValue<T> {};

class ArrayValue : public Modification::ArrayValue {
 public:
  using Modification::ArrayValue::At;
  using Modification::ArrayValue::Back;
  using Modification::ArrayValue::ForEach;
  using Modification::ArrayValue::Front;
  using Modification::ArrayValue::Insert;
  using Modification::ArrayValue::PushBack;
  using Modification::ArrayValue::PushFront;

  virtual void Insert(std::size_t index, UnitPtr unit) = 0;
  virtual void Front(ItemProcessor<Unit>& processor) = 0;
  virtual void Back(ItemProcessor<Unit>& processor) = 0;
  virtual void PushBack(UnitPtr unit) = 0;
  virtual void PushFront(UnitPtr unit) = 0;
  virtual void At(std::size_t index, ItemProcessor<Unit>& processor) = 0;
  virtual void ForEach(ItemProcessor<Unit>& processor) = 0;
};

class CompositeValue : public Modification::CompositeValue {
 public:
  using Modification::CompositeValue::Find;
  using Modification::CompositeValue::ForEach;
  using Modification::CompositeValue::GetIterator;

  virtual void ForEach(ItemProcessor<Property>& processor) = 0;
  virtual bool Find(const Title& name, ItemProcessor<Property>& processor) = 0;
  // Replaces the property of the same name, if there is one.
  virtual void Set(std::unique_ptr<Property> property) = 0;
  // Does nothing when there is no property of that name.
  virtual void Remove(const Title& name) = 0;
  virtual PropertyIterator<Property> GetIterator() = 0;
};

}  // namespace Construction
}  // namespace Por
