#pragma once

#include "types/registered_type.h"

// What an activity was about.
namespace Tol::History::Plain {

// clang-format off
struct ActivityDetails : Por::RegisteredType<ActivityDetails> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::ActivityDetails";
  static constexpr Row kProperties[] = {
      {"Specific", Kind::String},
      {"MessageID", Kind::String},
      {"CommandID", Kind::Guid},
      {"ProcessID", Kind::DWord},
      {"MachineName", Kind::String},
  };
};

struct TaskDetails : Por::RegisteredType<TaskDetails, ActivityDetails> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::TaskDetails";
  static constexpr Row kProperties[] = {
      {"TaskId", Kind::Guid},
      {"Name", Kind::String},
      {"Comments", Kind::String},
      {"Result", Kind::DWord},
      {"ExecutionState", Kind::DWord},
      {"Type", Kind::String},
      {"Schedule", Kind::DWord},
  };
};

struct BackupPlanDetails final : Por::RegisteredType<BackupPlanDetails> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::BackupPlanDetails";
  static constexpr Row kProperties[] = {
      {"BackupPlanId", Kind::Guid},
      {"Name", Kind::String},
      {"Origin", Kind::DWord},
      {"Status", Kind::DWord},
  };
};

struct BackupTaskDetails final : Por::RegisteredType<BackupTaskDetails, TaskDetails> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::BackupTaskDetails";
  static constexpr Row kProperties[] = {{"BackupPlan", Por::Nested<BackupPlanDetails>}};
};

struct CumulativeActivityDetails final : Por::RegisteredType<CumulativeActivityDetails, ActivityDetails> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::CumulativeActivityDetails";
  static constexpr Row kProperties[] = {
      {"FrameID", Kind::String},
      {"PlanID", Kind::Guid},
  };
};
// clang-format on

}  // namespace Tol::History::Plain
