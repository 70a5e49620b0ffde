#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "agent/addon.h"
#include "base/dynamic_caster.h"

namespace Core {

class AddonImpl : public Addon, public Common::DynamicCasterImpl {
 public:
  void* Cast(const char* type_name) override { return DynamicCasterImpl::Cast(type_name); }
  // Keeps the host's loader provider and sets the module's trace threshold.
  void AttachToHost(const AddonHostContext& context) override;
};

namespace Detail {

struct EmptyBase;

// `Type` is an add-on that offers `Interface` to `Cast`. `EmptyBase` ends the list of interfaces.
template <typename Interface, typename More>
struct MakeAddOnImplBase;

template <typename Interface>
struct MakeAddOnImplBase<Interface, EmptyBase> {
  class Type : public AddonImpl, public virtual Interface {
   protected:
    Type() { Offer<Interface>(this); }
  };
};

}  // namespace Detail

// The base of an add-on that implements `Interface`.
template <typename Interface, typename More = Detail::EmptyBase>
class AddOnImplBase : public Detail::MakeAddOnImplBase<Interface, More>::Type {
 public:
  std::string GetName() const override { return name_; }
  std::int32_t GetAddonValue() const override { return value_; }

 protected:
  AddOnImplBase(std::string name, std::int32_t value) : name_(std::move(name)), value_(value) {}

 private:
  std::string name_;
  std::int32_t value_;
};

}  // namespace Core
