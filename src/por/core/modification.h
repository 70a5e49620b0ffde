#pragma once

#include <cstddef>

#include "por/core/view.h"

// The face that changes values in place. It adds and removes no property and no trait.
namespace Por::Modification {

using UnitWriter = UnitVisitor<Face::Modification>;

class Traits : public View::Traits {};

class Unit : public View::Unit {
 public:
  using View::Unit::Accept;

  virtual void Accept(UnitWriter& writer) = 0;
};

class Property : public View::Property {
 public:
  using View::Property::Value;

  virtual Unit& Value() = 0;
};

class NilValue : public View::NilValue {};

template <typename T>
class ScalarValue : public View::ScalarValue<T> {
 public:
  virtual void Set(T value) = 0;
};

template <typename T>
class ComplexValue : public View::ComplexValue<T> {
 public:
  virtual void Set(const T& value) = 0;
};

// The insertions store a deep copy of `unit`.
class ArrayValue : public View::ArrayValue {
 public:
  using View::ArrayValue::At;
  using View::ArrayValue::Back;
  using View::ArrayValue::ForEach;
  using View::ArrayValue::Front;

  virtual void Clear() = 0;
  // Before `index`, which may be `Size()`.
  virtual void Insert(std::size_t index, const View::Unit& unit) = 0;
  virtual void Remove(std::size_t index) = 0;
  virtual void Front(ItemProcessor<Unit>& processor) = 0;
  virtual void Back(ItemProcessor<Unit>& processor) = 0;
  virtual void PushBack(const View::Unit& unit) = 0;
  virtual void PushFront(const View::Unit& unit) = 0;
  // Both leave an empty array as it is.
  virtual void PopBack() = 0;
  virtual void PopFront() = 0;
  virtual void At(std::size_t index, ItemProcessor<Unit>& processor) = 0;
  virtual void ForEach(ItemProcessor<Unit>& processor) = 0;
};

class CompositeValue : public View::CompositeValue {
 public:
  using View::CompositeValue::Find;
  using View::CompositeValue::ForEach;

  virtual void ForEach(ItemProcessor<Property>& processor) = 0;
  virtual bool Find(const Title& name, ItemProcessor<Property>& processor) = 0;
};

}  // namespace Por::Modification
