#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "por/memory/in_memory_factory.h"

namespace Testing {

// Calls `fail`, which throws, in place of making its n-th string, composite, trait or property, counted from 0.
class FailingFactory : public Por::Construction::InMemoryUnitFactory {
 public:
  FailingFactory(int n, std::function<void()> fail) : calls_left_(n), fail_(std::move(fail)) {}

  bool HasFailed() const { return calls_left_ < 0; }

  Por::UnitPtr CreateString(const String& value) override {
    Count();
    return InMemoryUnitFactory::CreateString(value);
  }
  Por::UnitPtr CreateComposite() override {
    Count();
    return InMemoryUnitFactory::CreateComposite();
  }
  std::unique_ptr<Por::View::Trait> CreateTrait(const Por::Title& name, Por::UnitPtr value) override {
    Count();
    return InMemoryUnitFactory::CreateTrait(name, std::move(value));
  }
  std::unique_ptr<Por::Construction::Property> CreateProperty(const Por::Title& name, Por::UnitPtr value) override {
    Count();
    return InMemoryUnitFactory::CreateProperty(name, std::move(value));
  }

 private:
  void Count() {
    if (calls_left_-- == 0) fail_();
  }

  int calls_left_;
  std::function<void()> fail_;
};

}  // namespace Testing
