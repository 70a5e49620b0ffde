#pragma once

#include <vector>

#include "base/non_copyable.h"
#include "por/core/unit_factory.h"

namespace Por::Util {

// Writes a tree call by call. The root is open from the start; `Property` and `Trait` open a named unit within the
// open one. The first value written is the open unit's own, and a further one opens an element of it. `End` closes
// what was opened last:
//
//   Composite  Property(sizes) Array  QWord(512) End  End  Trait(Is) String(Disk) End  End
class UnitBuilder : Common::NonCopyable {
 public:
  virtual ~UnitBuilder() = default;

  // `Nil()`, `Boolean(value)` and so on.
#define POR_KIND(Name, text, Value, ...) virtual void Name(__VA_ARGS__) = 0;
#include "por/core/kinds.def"

  virtual void Property(const Title& name) = 0;
  virtual void Trait(const Title& name) = 0;
  virtual void End() = 0;
};

// The builder that makes the units, with `factory`, which outlives it. Beyond the rules above:
//
// - A nil gives way to the next value, and takes its traits with it.
// - Naming a property again reopens it. A value is then assigned onto it, and `Assign` refuses one of another kind; a
//   composite keeps what it has; after `Array`, values are assigned onto the old elements before any is appended.
// - What a unit that is no array is given as an element is dropped.
//
// `Property` throws a plain `Errors::TypeMismatch` within a unit that is no composite. `Errors::NullUnit` is thrown by
// `Property` before the open unit has a value, and by the `End` of a property or trait when that or its parent has
// none. A call that would open a unit below `kMaxDepth` others throws `Errors::OutOfRange` and changes nothing.
class UnitAccumulator final : public UnitBuilder {
 public:
  explicit UnitAccumulator(Construction::UnitFactory& factory);
  ~UnitAccumulator() override;

#define POR_KIND(Name, text, Value, ...) void Name(__VA_ARGS__) override;
#include "por/core/kinds.def"

  void Property(const Title& name) override;
  void Trait(const Title& name) override;
  void End() override;

  // The root that was closed last; null when it had no value or has been taken. The next root may be written then.
  UnitPtr TakeResult();

 private:
  struct Frame;

  bool Prepare(ValueKind kind);
  void Write(UnitPtr value);
  void WriteOverNil(UnitPtr value);
  void Merge(Construction::Unit& target, const View::Unit& value);
  void Open(Frame frame);

  Construction::UnitFactory& factory_;
  std::vector<Frame> frames_;  // The open units, from the root on; never empty.
  UnitPtr result_;
};

}  // namespace Por::Util
