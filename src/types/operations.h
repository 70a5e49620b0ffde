/*
 * Declares the change requests as registered types that differ in little more than their names and
 * property tables. Each concrete request derives from `Definition`, whose part is written first,
 * so its description opens with the "Is" trait of `Definition` and the "ID" property and goes on
 * with its own name and operands. A newly made request holds defaults only.
 */
#pragma once

#include "types/registered_type.h"

// Requests to change stored objects. They are data only: nothing here carries them out.
namespace Dml::Operation {

// clang-format off
struct Definition : Por::RegisteredType<Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::Definition";
  // The default is the zero Guid and nothing here generates another, so requests can be told apart
  // by "ID" only once it has been set.
  static constexpr Row kProperties[] = {{"ID", Kind::Guid, {&Por::kPrimaryKey}}};
};

struct CreateObject final : Por::RegisteredType<CreateObject, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::CreateObject";
  // `kAny` makes the default nil and puts no type into the description, so a wrong kind of object
  // does not show up here.
  static constexpr Row kProperties[] = {{"Object", Por::kAny}};
};

struct UpdateObject final : Por::RegisteredType<UpdateObject, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::UpdateObject";
  static constexpr Row kProperties[] = {{"Key", Por::kAny}, {"Patch", Por::kAny}};
};

struct DeleteObject final : Por::RegisteredType<DeleteObject, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::DeleteObject";
  static constexpr Row kProperties[] = {{"Key", Por::kAny}};
};

struct UpdateByPattern final : Por::RegisteredType<UpdateByPattern, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::UpdateByPattern";
  static constexpr Row kProperties[] = {{"Pattern", Por::kAny}, {"Patch", Por::kAny}};
};

struct DeleteByPattern final : Por::RegisteredType<DeleteByPattern, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::DeleteByPattern";
  // "Options" also starts as nil; `DeleteObject` has no such property.
  static constexpr Row kProperties[] = {{"Pattern", Por::kAny}, {"Options", Por::kAny}};
};

struct StoreOrUpdate final : Por::RegisteredType<StoreOrUpdate, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::StoreOrUpdate";
  // The same single row as in `CreateObject` and the three types after this one. Their contents
  // look alike, so only the type name in the "Is" trait tells these requests apart.
  static constexpr Row kProperties[] = {{"Object", Por::kAny}};
};

struct StoreOrConsolidate final : Por::RegisteredType<StoreOrConsolidate, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::StoreOrConsolidate";
  static constexpr Row kProperties[] = {{"Object", Por::kAny}};
};

struct CreateIfNotExist final : Por::RegisteredType<CreateIfNotExist, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::CreateIfNotExist";
  static constexpr Row kProperties[] = {{"Object", Por::kAny}};
};

struct ConsolidateIfExists final : Por::RegisteredType<ConsolidateIfExists, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::ConsolidateIfExists";
  static constexpr Row kProperties[] = {{"Object", Por::kAny}};
};

struct BatchOperation final : Por::RegisteredType<BatchOperation, Definition> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"Dml::Operation::BatchOperation";
  // The default is an empty array, not nil, so a new batch simply holds no operations. The element
  // type is not stated. The batch is a `Definition` too and has an "ID" of its own.
  static constexpr Row kProperties[] = {{"Operations", Kind::Array}};
};
// clang-format on

}  // namespace Dml::Operation
