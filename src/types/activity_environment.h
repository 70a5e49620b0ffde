#pragma once

#include "types/registered_type.h"

// Where an activity ran.
namespace Tol::History::Plain {

// clang-format off
struct ActivityEnvironment : Por::RegisteredType<ActivityEnvironment> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::ActivityEnvironment";
};

struct TaskExecutionEnvironment final : Por::RegisteredType<TaskExecutionEnvironment, ActivityEnvironment> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::TaskExecutionEnvironment";
  static constexpr Row kProperties[] = {
      {"TaskId", Kind::Guid, {&Por::kForeignKey}},
      {"TaskName", Kind::String},
  };
};

struct InstanceEnvironment final : Por::RegisteredType<InstanceEnvironment, ActivityEnvironment> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::InstanceEnvironment";
  static constexpr Row kProperties[] = {
      {"InstanceID", Kind::Guid, {&Por::kForeignKey, &Por::kInstance}},
      {"InstanceName", Kind::String},
  };
};

struct MachineDetails : Por::RegisteredType<MachineDetails, ActivityEnvironment> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::MachineDetails";
  static constexpr Row kProperties[] = {
      {"MachineName", Kind::String},
      {"MachineAvailability", Kind::DWord},
  };
};

struct EntityDetails final : Por::RegisteredType<EntityDetails, MachineDetails> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::EntityDetails";
  static constexpr Row kProperties[] = {
      {"ManagedEntity", Kind::String},
      {"ManagedEntityType", Kind::DWord},
  };
};
// clang-format on

}  // namespace Tol::History::Plain
