#pragma once

#include "types/activity_details.h"
#include "types/activity_environment.h"
#include "types/activity_progress.h"
#include "types/registered_type.h"
#include "types/structures.h"

// The records of the activity history.
namespace Tol::History::Plain {

// clang-format off
struct Issue final : Por::RegisteredType<Issue> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::Issue";
  static constexpr Row kProperties[] = {
      {"Time", Kind::SQWord, {&Por::kInSeconds}},
      {"Error", Kind::Error},
  };
};

struct ActivityBottleneck final : Por::RegisteredType<ActivityBottleneck> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::ActivityBottleneck";
  static constexpr Row kProperties[] = {
      {"SourcePercent", Kind::Word},
      {"EncodingPercent", Kind::Word},
      {"DestinationPercent", Kind::Word},
      {"SourceMs", Kind::QWord},
      {"EncodingMs", Kind::QWord},
      {"DestinationMs", Kind::QWord},
  };
};

struct Activity : Por::RegisteredType<Activity> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::Activity";
  static constexpr Row kProperties[] = {
      {"ID", Kind::Guid, {&Por::kPrimaryKey}},
      {"Owner", Por::Serialized<Core::User>},
      {"Progress", Por::Nested<ActivityProgress>},
      {"Origin", Por::Serialized<ActivityOrigin>},
      {"Period", Por::Serialized<ActivityTimePeriod>},
      {"Status", Kind::DWord},
      {"State", Kind::DWord},
      {"Environment", Por::Nested<ActivityEnvironment>},
      {"Details", Por::Nested<ActivityDetails>},
      {"Name", Kind::String},
      {"Description", Kind::String},
      {"Result", Por::kAny},
      {"EscalatedIssue", Por::kAny},
      {"EscalationSolution", Por::kAny},
      {"CompletionResult", Kind::Error},
      {"Importance", Kind::SQWord},
      {"Warnings", Kind::Array},
      {"Errors", Kind::Array},
      {"Bottleneck", Por::Nested<ActivityBottleneck>},
  };
};

struct CumulativeActivity final : Por::RegisteredType<CumulativeActivity, Activity> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::CumulativeActivity";
  static constexpr Row kProperties[] = {{"AccumulatedMachinesCount", Kind::DWord}};
};
// clang-format on

}  // namespace Tol::History::Plain
