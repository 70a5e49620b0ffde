#include "por/memory/array_holder.h"

#include "por/algorithm/clone.h"
#include "por/core/errors.h"
#include "por/memory/in_memory_factory.h"

namespace Por {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/array_value_holder"};

// Returns `index` as an offset for an iterator.
std::ptrdiff_t CheckOutOfRange(std::size_t index, std::size_t limit) {
  if (index >= limit) throw ModuleError(MakeError(Errors::OutOfRange, kSource.At("CheckOutOfRange", 53)));
  return static_cast<std::ptrdiff_t>(index);
}

}  // namespace

Construction::Unit& ArrayValueHolder::Element(std::size_t index) const {
  CheckOutOfRange(index, Size());
  return *elements_[index];
}

void ArrayValueHolder::At(std::size_t index, ItemProcessor<const View::Unit>& processor) const {
  processor.Process(Element(index));
}

void ArrayValueHolder::At(std::size_t index, ItemProcessor<Modification::Unit>& processor) {
  processor.Process(Element(index));
}

void ArrayValueHolder::At(std::size_t index, ItemProcessor<Construction::Unit>& processor) {
  processor.Process(Element(index));
}

void ArrayValueHolder::Insert(std::size_t index, const View::Unit& unit) {
  // First, so that a refused insertion makes no copy.
  CheckOutOfRange(index, Size() + 1);
  Construction::InMemoryUnitFactory factory;
  Insert(index, Util::Clone(unit, factory));
}

void ArrayValueHolder::Insert(std::size_t index, UnitPtr unit) {
  const auto at = elements_.begin() + CheckOutOfRange(index, Size() + 1);
  elements_.insert(at, Construction::NotNull(std::move(unit), kSource.At("Insert", 120)));
}

void ArrayValueHolder::Remove(std::size_t index) {
  elements_.erase(elements_.begin() + CheckOutOfRange(index, Size()));
}

void ArrayValueHolder::PopFront() {
  if (!IsEmpty()) Remove(0);
}

void ArrayValueHolder::PopBack() {
  if (!IsEmpty()) elements_.pop_back();
}

}  // namespace Por
