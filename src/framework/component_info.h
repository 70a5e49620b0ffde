#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "base/error.h"
#include "base/locks.h"

namespace Core {

struct MethodInfo {
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  bool operator==(const MethodInfo&) const = default;
};

// Describes one of the agent's components. What its numbers mean belongs to the agent.
class ComponentInfo {
 public:
  virtual int GetId() const = 0;
  virtual int Reserved1() const = 0;
  // For a method that the component lacks, `method` stays as it was.
  virtual Common::Error GetMethodInfo(int index, MethodInfo& method) const = 0;
  virtual int Reserved3() const = 0;
  virtual int Reserved4() const = 0;
  virtual int Reserved5() const = 0;
  virtual ~ComponentInfo() = default;
};

// The descriptions by their ids. Safe from any thread.
class ComponentInfoRegistry {
 public:
  static ComponentInfoRegistry& Instance();

  // Replaces an earlier description of the same id. `info` is not owned, and lives as long as it is registered.
  void Register(const ComponentInfo& info);
  // Null when there is none.
  const ComponentInfo* Find(int id) const;

 private:
  mutable Common::Mutex mutex_;
  std::map<int, const ComponentInfo*> infos_;
};

void RegisterComponentInfo(const ComponentInfo& info);

struct ComponentName {
  int id;
  std::string_view name;
};

inline constexpr ComponentName ComponentNames[] = {
    {144, "TaskManagement::TaskManager"},
    {145, "MachineManagement::MachineManager"},
    {182, "ConfigurationManagement::ConfigurationManager"},
    {272, "Dml::PostOffice"},
    {273, "Dml::ObjectRegistry"},
    {292, "EnvironmentAccessor"},
    {298, "Por::UnitFactoryProvider"},
    {304, "Tol::MesssageProcessor"},
    {319, "Messaging::MessagingSystem"},
    {344, "Core::Sessions::SessionManager"},
};

}  // namespace Core
