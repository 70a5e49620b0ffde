#include "por/algorithm/builder.h"

#include <cstdint>
#include <utility>

#include "por/algorithm/arrays.h"
#include "por/algorithm/assign.h"
#include "por/algorithm/properties.h"
#include "por/algorithm/traits.h"
#include "por/core/depth.h"
#include "por/core/dispatch.h"
#include "por/core/errors.h"

namespace Por::Util {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/unit_builder"};

enum class FrameState { Root, NewProperty, ExistingProperty, ExistingArray, NewTrait, NewElement, ExistingElement };

}  // namespace

// One open unit. A new unit joins its parent at its `End`; an existing one is in the tree already.
struct UnitAccumulator::Frame {
  // Null until the frame has its value.
  Construction::Unit* Unit() const { return existing ? existing : made.get(); }

  Construction::Unit& RequireUnit(const Common::ErrorLocation& location) const {
    Construction::EnsureNotNull(Unit(), location);
    return *Unit();
  }

  FrameState state;
  Title name{};
  UnitPtr made{};
  Construction::Unit* existing = nullptr;
  // Of an existing array: how many elements it had, and the next of them to write onto.
  std::uint64_t count = 0;
  std::uint64_t next = 0;
};

UnitAccumulator::UnitAccumulator(Construction::UnitFactory& factory) : factory_(factory) {
  frames_.push_back({.state = FrameState::Root});
}

UnitAccumulator::~UnitAccumulator() = default;

#define POR_KIND(Name, text, Value, ...)                                           \
  void UnitAccumulator::Name(__VA_OPT__(__VA_ARGS__ value)) {                      \
    if (Prepare(ValueKind::Name)) Write(factory_.Create##Name(__VA_OPT__(value))); \
  }
#include "por/core/kinds.def"

// Deals with the two calls that make no unit, and returns true for all others.
bool UnitAccumulator::Prepare(ValueKind kind) {
  Frame& frame = frames_.back();
  const View::Unit* const unit = frame.Unit();
  if (!unit || IsNil(*unit)) return true;
  if (frame.state == FrameState::ExistingProperty && kind == ValueKind::Array) {
    frame.state = FrameState::ExistingArray;
    frame.count = GetArraySize(*unit);
    return false;
  }
  return frame.state != FrameState::Root || IsArray(*unit);
}

void UnitAccumulator::Write(UnitPtr value) {
  Frame& frame = frames_.back();
  Construction::Unit* const unit = frame.Unit();
  if (!unit || IsNil(*unit)) {
    WriteOverNil(std::move(value));
  } else if (frame.state == FrameState::ExistingProperty) {
    Merge(*unit, *value);
  } else if (frame.next < frame.count) {
    Construction::Unit* const element = GetArrayElement(*unit, frame.next++);
    Open({.state = FrameState::ExistingElement, .existing = element});
    Merge(*element, *value);
  } else {
    Open({.state = FrameState::NewElement, .made = std::move(value)});
  }
}

void UnitAccumulator::WriteOverNil(UnitPtr value) {
  Frame& frame = frames_.back();
  // An existing element cannot be exchanged for another unit, as a property can at its `End`.
  if (frame.state == FrameState::ExistingElement) return Merge(*frame.existing, *value);
  if (frame.state == FrameState::ExistingProperty) frame.state = FrameState::NewProperty;
  frame.existing = nullptr;
  frame.made = std::move(value);
}

void UnitAccumulator::Merge(Construction::Unit& target, const View::Unit& value) {
  if (!IsContainer(target)) Assign(target, value, factory_);
}

void UnitAccumulator::Open(Frame frame) {
  EnsureRoomBelow(frames_.size(), kSource.At("Open", 200));
  frames_.push_back(std::move(frame));
}

void UnitAccumulator::Property(const Title& name) {
  Construction::Unit& parent = frames_.back().RequireUnit(kSource.At("Property", 210));
  if (Construction::Property* const property = FindProperty(parent, name)) {
    Open({.state = FrameState::ExistingProperty, .name = name, .existing = &property->Value()});
  } else {
    Open({.state = FrameState::NewProperty, .name = name});
  }
}

void UnitAccumulator::Trait(const Title& name) { Open({.state = FrameState::NewTrait, .name = name}); }

void UnitAccumulator::End() {
  if (frames_.back().state == FrameState::Root) {
    result_ = std::move(frames_.back().made);
    return;
  }
  Frame frame = std::move(frames_.back());
  frames_.pop_back();
  Construction::Unit& parent = frames_.back().RequireUnit(kSource.At("End", 240));
  if (frame.state == FrameState::NewProperty) {
    AddProperty(parent, frame.name, std::move(frame.made), factory_);
  } else if (frame.state == FrameState::NewTrait) {
    AddTrait(parent, frame.name, std::move(frame.made), factory_);
  } else if (frame.state == FrameState::NewElement) {
    AppendToArray(parent, std::move(frame.made));
  }
}

UnitPtr UnitAccumulator::TakeResult() { return std::move(result_); }

}  // namespace Por::Util
