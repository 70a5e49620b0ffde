/*
 * Passes chained calls on to one shared accumulator and can replay an existing tree into it. The
 * methods are const because they change what the shared pointer leads to, not the handle, so all
 * copies see the same open units. `Unit` runs a hierarchy walk through an adapter that turns its
 * steps into builder calls.
 */
#include "por/algorithm/builder_handle.h"

#include "por/algorithm/hierarchy_walk.h"

namespace Por::Util {
namespace {

// Turns the steps of a walk into the calls that build the same tree.
class UnitConstructingWalker final : public UnitWalker {
 public:
  explicit UnitConstructingWalker(UnitBuilder& builder) : builder_(builder) {}

  // Nothing to open here: a property or trait was opened by the call before, and an element is
  // opened by its first value. An array holding 1 thus becomes `Array`, `QWord(1)`, `End`.
  void EnterUnit() override {}
  void LeaveUnit() override { builder_.End(); }
  void Property(const Title& name) override { builder_.Property(name); }
  void Trait(const Title& name) override { builder_.Trait(name); }

#define POR_KIND(Name, text, Value, ...) \
  void Name(__VA_OPT__(__VA_ARGS__ value)) override { builder_.Name(__VA_OPT__(value)); }
#define POR_CONTAINER_KIND(Name, text, Value) \
  void Name(const View::Value&) override { builder_.Name(); }
#include "por/core/kinds.def"

 private:
  UnitBuilder& builder_;
};

}  // namespace

UnitBuilderHandle::UnitBuilderHandle(Construction::UnitFactory& factory)
    : builder_(std::make_shared<UnitAccumulator>(factory)), factory_(&factory) {}

#define POR_KIND(Name, text, Value, ...)                                           \
  UnitBuilderHandle UnitBuilderHandle::Name(__VA_OPT__(__VA_ARGS__ value)) const { \
    builder_->Name(__VA_OPT__(value));                                             \
    return *this;                                                                  \
  }
#include "por/core/kinds.def"

UnitBuilderHandle UnitBuilderHandle::EmptyString() const { return String({}); }

UnitBuilderHandle UnitBuilderHandle::Property(const Title& name) const {
  builder_->Property(name);
  return *this;
}

UnitBuilderHandle UnitBuilderHandle::Trait(const Title& name) const {
  builder_->Trait(name);
  return *this;
}

UnitBuilderHandle UnitBuilderHandle::End() const {
  builder_->End();
  return *this;
}

// The value must come before the traits, since the `End` of a trait throws while its parent has no
// value. An exception in mid-walk leaves the units opened so far open in the shared builder.
UnitBuilderHandle UnitBuilderHandle::Unit(const View::Unit& unit) const {
  WalkValueFirstGuide guide;
  UnitConstructingWalker walker(*builder_);
  WalkHierarchy(unit, guide, walker);
  return *this;
}

UnitPtr UnitBuilderHandle::TakeResult() const { return builder_->TakeResult(); }

UnitBuilderHandle MakeUnitBuilderHandle(Construction::UnitFactory& factory) { return UnitBuilderHandle(factory); }

}  // namespace Por::Util
