#pragma once

#include <memory>
#include <utility>

#include "base/non_copyable.h"

namespace Por {

// A position among the properties of a composite, which must outlive it. Copies share the position. The position is an
// index, so properties that are set or removed meanwhile shift under it.
template <typename Property>
class PropertyIterator {
 public:
  class State : Common::NonCopyable {
   public:
    virtual ~State() = default;

    virtual Property& Current() const = 0;
    virtual void Next() = 0;
    virtual bool HasCurrent() const = 0;
  };

  explicit PropertyIterator(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // Only while `HasCurrent`.
  Property& Current() const { return state_->Current(); }
  // Stays put at the end.
  void Next() { state_->Next(); }
  bool HasCurrent() const { return state_->HasCurrent(); }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Por
