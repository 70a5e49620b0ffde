#pragma once

#include <memory>

#include "por/algorithm/builder.h"

namespace Por::Util {

// A share of one `UnitAccumulator`, written to as a chain of calls:
//
//   MakeUnitBuilderHandle(factory).Composite().Property("Size").QWord(0).End().End().TakeResult()
//
// Each call acts on the shared builder and returns another handle to it. One thread at a time uses them all.
class UnitBuilderHandle {
 public:
  // `factory` outlives the handle and its copies.
  explicit UnitBuilderHandle(Construction::UnitFactory& factory);

  Construction::UnitFactory& GetFactory() const { return *factory_; }

  // `Nil()`, `Boolean(value)` and so on.
#define POR_KIND(Name, text, Value, ...) UnitBuilderHandle Name(__VA_ARGS__) const;
#include "por/core/kinds.def"

  UnitBuilderHandle EmptyString() const;
  UnitBuilderHandle Property(const Title& name) const;
  UnitBuilderHandle Trait(const Title& name) const;
  UnitBuilderHandle End() const;

  // Writes the value of `unit`, all that it holds and then its traits. As after a value, the `End` is the caller's.
  UnitBuilderHandle Unit(const View::Unit& unit) const;

  UnitPtr TakeResult() const;

 private:
  std::shared_ptr<UnitAccumulator> builder_;
  Construction::UnitFactory* factory_;
};

UnitBuilderHandle MakeUnitBuilderHandle(Construction::UnitFactory& factory);

}  // namespace Por::Util
