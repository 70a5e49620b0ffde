/*
 * Looks up, iterates over and changes the properties of a composite, which lie in one vector
 * sorted by name. `Find`, `Set` and `Remove` bisect to the place where a name is or would be, and
 * `HasNameAt` then tells these two cases apart. `Set` keeps the order and the uniqueness of names
 * that the bisection relies on.
 */
#include "por/memory/composite_holder.h"

#include <cstddef>
#include <utility>

#include "por/core/errors.h"

namespace Por {
namespace {

using Properties = OwnedItems<Construction::Property>;

constexpr Common::ErrorSource kSource{"enterprise/common/por/composite_value_holder"};

// A name that comes after all the others gives `end()`, so that test has to precede the
// dereference.
bool HasNameAt(const Properties& properties, Properties::const_iterator at, const Title& name) {
  return at != properties.end() && (*at)->Name() == name;
}

template <typename Property>
bool ProcessNamed(const Properties& properties, const Title& name, ItemProcessor<Property>& processor) {
  const auto at = FirstFromName(properties, name);
  if (!HasNameAt(properties, at, name)) return false;
  // The processor's result is dropped: names are unique, so there is no further match to stop
  // before.
  processor.Process(**at);
  return true;
}

template <typename Property>
class IteratorState final : public PropertyIterator<Property>::State {
 public:
  explicit IteratorState(const Properties& properties) : properties_(properties) {}

  Property& Current() const override { return *properties_[index_]; }
  bool HasCurrent() const override { return index_ < properties_.size(); }
  void Next() override {
    if (HasCurrent()) ++index_;
  }

 private:
  // Refers to the composite's own vector, so the composite must outlive the iterator.
  const Properties& properties_;
  // An index survives a reallocation by `Set`, but does not follow its property: at index 1 of A,
  // C, adding B makes B the current one instead of C.
  std::size_t index_ = 0;
};

template <typename Property>
PropertyIterator<Property> IteratorOver(const Properties& properties) {
  return PropertyIterator<Property>(std::make_shared<IteratorState<Property>>(properties));
}

}  // namespace

bool CompositeValueHolder::Find(const Title& name, ItemProcessor<const View::Property>& processor) const {
  return ProcessNamed(properties_, name, processor);
}

bool CompositeValueHolder::Find(const Title& name, ItemProcessor<Modification::Property>& processor) {
  return ProcessNamed(properties_, name, processor);
}

bool CompositeValueHolder::Find(const Title& name, ItemProcessor<Construction::Property>& processor) {
  return ProcessNamed(properties_, name, processor);
}

PropertyIterator<const View::Property> CompositeValueHolder::GetIterator() const {
  return IteratorOver<const View::Property>(properties_);
}

PropertyIterator<Construction::Property> CompositeValueHolder::GetIterator() {
  return IteratorOver<Construction::Property>(properties_);
}

void CompositeValueHolder::Set(std::unique_ptr<Construction::Property> property) {
  // Has to come before the look-up, which reads the name through the pointer.
  Construction::EnsureNotNull(property.get(), kSource.At("Set", 104));
  const auto at = FirstFromName(properties_, property->Name());
  if (HasNameAt(properties_, at, property->Name())) {
    *at = std::move(property);
  } else {
    // With A and C held, a new B bisects to C and goes in before it, which keeps the order.
    properties_.insert(at, std::move(property));
  }
}

void CompositeValueHolder::Remove(const Title& name) {
  const auto at = FirstFromName(properties_, name);
  // An absent name changes nothing. `name` may belong to the property that is erased, as it is not
  // read afterwards.
  if (HasNameAt(properties_, at, name)) properties_.erase(at);
}

}  // namespace Por
