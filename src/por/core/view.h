#pragma once

#include <cstddef>

#include "base/non_copyable.h"
#include "por/core/faces.h"
#include "por/core/item_processor.h"
#include "por/core/property_iterator.h"
#include "por/core/title.h"

// The face that reads.
namespace Por::View {

using UnitReader = UnitVisitor<Face::View>;

// A trait never changes, so this is its only face.
class Trait : Common::NonCopyable {
 public:
  virtual ~Trait() = default;

  virtual const Title& Name() const = 0;
  virtual const Unit& Value() const = 0;
};

// Sorted by name, and traits of one name by `Util::Less` of their values. No two are equal.
class Traits : Common::NonCopyable {
 public:
  virtual ~Traits() = default;

  virtual void ForEach(ItemProcessor<const Trait>& processor) const = 0;
  // Enumerates the traits of that name.
  virtual void Find(const Title& name, ItemProcessor<const Trait>& processor) const = 0;
};

class Unit : Common::NonCopyable {
 public:
  virtual ~Unit() = default;

  virtual void Accept(UnitReader& reader) const = 0;
  virtual const View::Traits& Traits() const = 0;
};

class Property : Common::NonCopyable {
 public:
  virtual ~Property() = default;

  virtual const Title& Name() const = 0;
  virtual const Unit& Value() const = 0;
};

class NilValue : Common::NonCopyable {
 public:
  static constexpr ValueKind kKind = ValueKind::Nil;

  virtual ~NilValue() = default;
};

template <typename T>
class ScalarValue : Common::NonCopyable {
 public:
  static constexpr ValueKind kKind = Por::Detail::kKindOf<ScalarValue>;

  virtual ~ScalarValue() = default;

  virtual T Get() const = 0;
};

template <typename T>
class ComplexValue : Common::NonCopyable {
 public:
  static constexpr ValueKind kKind = Por::Detail::kKindOf<ComplexValue>;

  virtual ~ComplexValue() = default;

  // Valid until the value is set.
  virtual const T& Get() const = 0;
};

// In every face, asking for an element that is not there throws `Errors::OutOfRange` and changes nothing.
class ArrayValue : Common::NonCopyable {
 public:
  static constexpr ValueKind kKind = ValueKind::Array;

  virtual ~ArrayValue() = default;

  virtual bool IsEmpty() const = 0;
  virtual std::size_t Size() const = 0;
  virtual void Front(ItemProcessor<const Unit>& processor) const = 0;
  virtual void Back(ItemProcessor<const Unit>& processor) const = 0;
  virtual void At(std::size_t index, ItemProcessor<const Unit>& processor) const = 0;
  virtual void ForEach(ItemProcessor<const Unit>& processor) const = 0;
};

// Sorted by name, and no name twice.
class CompositeValue : Common::NonCopyable {
 public:
  static constexpr ValueKind kKind = ValueKind::Composite;

  virtual ~CompositeValue() = default;

  virtual void ForEach(ItemProcessor<const Property>& processor) const = 0;
  // False, and no call, when there is no property of that name.
  virtual bool Find(const Title& name, ItemProcessor<const Property>& processor) const = 0;
  virtual PropertyIterator<const Property> GetIterator() const = 0;
};

}  // namespace Por::View
