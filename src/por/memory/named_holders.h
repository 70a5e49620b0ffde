/*
 * Joins a name to a value that it owns, for properties and traits alike. `TitleOf` hides from
 * `Name` how the name is stored. A trait offers its value read-only, while `PropertyHolder` adds
 * mutable access.
 */
#pragma once

#include <memory>
#include <utility>

#include "por/core/construction.h"
#include "por/core/errors.h"

// Properties and traits. Each keeps its name as a `Title` of its own or as a `SharedTitle`.
namespace Por {

using SharedTitle = std::shared_ptr<const Title>;

template <typename Interface, typename StoredName>
class NamedUnit : public Interface {
 public:
  using Interface::Value;

  // Throws `Errors::NullUnit` from `location`.
  NamedUnit(const StoredName& name, UnitPtr value, const Common::ErrorLocation& location)
      : name_(name), value_(std::move(value)) {
    // Checks the member, because `value` has been moved from by now and is always null.
    Construction::EnsureNotNull(value_.get(), location);
  }

  const Title& Name() const final { return TitleOf(name_); }
  const View::Unit& Value() const final { return *value_; }

 protected:
  // Protected, so that a trait, which is a plain `NamedUnit`, offers no way to change its value.
  Construction::Unit& MutableValue() { return *value_; }

 private:
  static const Title& TitleOf(const Title& name) { return name; }
  // The pointer must not be null; if it owns nothing, the title has to outlive this unit.
  static const Title& TitleOf(const SharedTitle& name) { return *name; }

  StoredName name_;
  UnitPtr value_;
};

template <typename StoredName>
using TraitHolder = NamedUnit<View::Trait, StoredName>;

template <typename StoredName>
class PropertyHolder final : public NamedUnit<Construction::Property, StoredName> {
 public:
  using PropertyHolder::NamedUnit::NamedUnit;
  using PropertyHolder::NamedUnit::Value;

  Construction::Unit& Value() override { return this->MutableValue(); }
};

}  // namespace Por
