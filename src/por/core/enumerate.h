#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "por/core/construction.h"

// The collections of a unit, with lambdas in place of processors.
namespace Por {

// A processor that calls `Function`. One that returns nothing never stops an enumeration.
template <typename Item, typename Function>
class ProcessorAdaptor final : public ItemProcessor<Item> {
 public:
  explicit ProcessorAdaptor(Function function) : function_(std::move(function)) {}

  bool Process(Item& item) override {
    if constexpr (std::is_void_v<std::invoke_result_t<Function&, Item&>>) {
      function_(item);
    } else {
      stopped_ = function_(item);
    }
    return stopped_;
  }

  bool Stopped() const { return stopped_; }

 private:
  Function function_;
  bool stopped_ = false;
};

template <typename Item, typename Function>
ProcessorAdaptor<Item, Function> MakeProcessor(Function function) {
  return ProcessorAdaptor<Item, Function>(std::move(function));
}

// Each `Any...` tries the items in order until `predicate` holds for one, and tells whether it did.

bool AnyElement(const View::ArrayValue& array, auto predicate) {
  auto processor = MakeProcessor<const View::Unit>(std::move(predicate));
  array.ForEach(processor);
  return processor.Stopped();
}

bool AnyProperty(const View::CompositeValue& composite, auto predicate) {
  auto processor = MakeProcessor<const View::Property>(std::move(predicate));
  composite.ForEach(processor);
  return processor.Stopped();
}

bool AnyTrait(const View::Unit& unit, auto predicate) {
  auto processor = MakeProcessor<const View::Trait>(std::move(predicate));
  unit.Traits().ForEach(processor);
  return processor.Stopped();
}

bool AnyTrait(const View::Unit& unit, const Title& name, auto predicate) {
  auto processor = MakeProcessor<const View::Trait>(std::move(predicate));
  unit.Traits().Find(name, processor);
  return processor.Stopped();
}

// `action` returns nothing.
void ForEachElement(const View::ArrayValue& array, auto action) { AnyElement(array, std::move(action)); }
void ForEachProperty(const View::CompositeValue& composite, auto action) { AnyProperty(composite, std::move(action)); }
void ForEachTrait(const View::Unit& unit, auto action) { AnyTrait(unit, std::move(action)); }

namespace Detail {

// The item that `hand_over` gives to its processor, or null.
template <typename Item>
Item* Receive(auto hand_over) {
  Item* received = nullptr;
  auto processor = MakeProcessor<Item>([&](Item& item) { received = &item; });
  hand_over(processor);
  return received;
}

}  // namespace Detail

// In the strongest face that `array` has. Throws `Errors::OutOfRange`.
template <typename Array>
auto& ElementAt(Array& array, std::size_t index) {
  using Element = InFace<kFaceOf<Array>, View::Unit, Modification::Unit, Construction::Unit>;
  return *Detail::Receive<Element>([&](ItemProcessor<Element>& processor) { array.At(index, processor); });
}

// In the strongest face that `composite` has. Null when there is none.
template <typename Composite>
auto* PropertyNamed(Composite& composite, const Title& name) {
  using Property = InFace<kFaceOf<Composite>, View::Property, Modification::Property, Construction::Property>;
  return Detail::Receive<Property>([&](ItemProcessor<Property>& processor) { composite.Find(name, processor); });
}

}  // namespace Por
