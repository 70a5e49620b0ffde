#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

namespace Common {

// A cast by type name, for two sides that share no type information. The slots are shared with the agent.
class DynamicCaster {
 public:
  virtual ~DynamicCaster() = default;

  // The part of this object that the mangled name of a pointer type asks for, or null.
  virtual void* Cast(const char* type_name) = 0;
};

template <typename Interface>
Interface* CastTo(DynamicCaster& object) {
  return static_cast<Interface*>(object.Cast(typeid(Interface*).name()));
}

// Answers with the parts that the object's constructors offered. After construction it is safe from any thread.
class DynamicCasterImpl : public virtual DynamicCaster {
 public:
  void* Cast(const char* type_name) override;

 protected:
  template <typename Interface>
  void Offer(Interface* part) {
    parts_.insert_or_assign(typeid(Interface*).name(), part);
  }

 private:
  std::map<std::string, void*, std::less<>> parts_;
};

}  // namespace Common
