/*
 * Declares a small hierarchy of progress objects as constant tables, while `RegisteredType`
 * supplies the constructors, the registration at load and the code that writes the description.
 * Describing a type runs its bases first, so names and properties pile up from `ActivityProgress`
 * downwards.
 */
#pragma once

#include "types/registered_type.h"

// How far an activity has come.
namespace Tol::History::Plain {

// clang-format off
struct ActivityProgress : Por::RegisteredType<ActivityProgress> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::ActivityProgress";
};

struct CoreProgress : Por::RegisteredType<CoreProgress, ActivityProgress> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::CoreProgress";
  // A second "Is" beside the one written from `kName`; it is the same name that
  // `kCoreProgressMetaInfo` gives the plain structure.
  static constexpr Por::TraitRow kTraits[] = {{"Is", u"Core::Progress"}};
  static constexpr Row kProperties[] = {
      {"Total", Kind::DWord},
      {"Current", Kind::DWord},
      {"Message", Kind::String},
      {"ApplicationData", Kind::Blob},
      {"Timestamp", Kind::SQWord},
  };
};

struct InfiniteProgress final : Por::RegisteredType<InfiniteProgress, ActivityProgress> {
  using RegisteredType::RegisteredType;
  // With no rows of its own, the type takes the empty tables of its `RegisteredType` base and
  // writes just two "Is" traits.
  static constexpr char16_t kName[] = u"Tol::History::Plain::InfiniteProgress";
};

struct ExtendedActivityProgress final : Por::RegisteredType<ExtendedActivityProgress, CoreProgress> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Tol::History::Plain::ExtendedActivityProgress";
  // These rows add to those of `CoreProgress`, which writes its 5 first: 5 + 11 gives 16
  // properties.
  static constexpr Row kProperties[] = {
      {"ItemName", Kind::String},
      {"TotalItems", Kind::DWord},
      {"ItemsProcessed", Kind::DWord},
      {"ItemsDeleted", Kind::DWord},
      {"BytesProcessed", Kind::QWord, {&Por::kInBytes}},
      {"BytesSaved", Kind::QWord, {&Por::kInBytes}},
      {"BytesDeduped", Kind::QWord, {&Por::kInBytes}},
      {"ProgressSpeed", Kind::Double},
      {"EstimatedTime", Kind::SQWord},
      {"ElapsedTime", Kind::SQWord},
      {"AdditionalContext", Kind::Array},
  };
};
// clang-format on

}  // namespace Tol::History::Plain
