#include "por/algorithm/error_order.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "por/algorithm/three_way.h"

namespace Por::Util {
namespace {

using Common::ErrorRecord;

// For two things of which at least one is absent: that one comes first.
int ByPresence(const auto& left, const auto& right) {
  return ThreeWay(static_cast<bool>(left), static_cast<bool>(right));
}

// By length, then by the bytes as they lie in memory.
int CompareWideTexts(std::u16string_view left, std::u16string_view right) {
  if (left.size() != right.size()) return ThreeWay(left.size(), right.size());
  return ThreeWay(std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)), 0);
}

int CompareParam(const ErrorRecord& left, const ErrorRecord& right, const char* name) {
  const char16_t* const left_wide = left.WideParam(name);
  const char16_t* const right_wide = right.WideParam(name);
  if (left_wide && right_wide) return CompareWideTexts(left_wide, right_wide);
  if (left_wide || right_wide) return ByPresence(left_wide, right_wide);

  const char* const left_narrow = left.NarrowParam(name);
  const char* const right_narrow = right.NarrowParam(name);
  if (left_narrow && right_narrow) return ThreeWay(std::strcmp(left_narrow, right_narrow), 0);
  if (left_narrow || right_narrow) return ByPresence(left_narrow, right_narrow);

  // Here alone the greater comes first.
  return ThreeWay(right.NumberParam(name), left.NumberParam(name));
}

// Takes the next name that a comma ends off the list.
std::optional<std::string> TakeName(std::string_view& names) {
  const std::size_t comma = names.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string name(names.substr(0, comma));
  names.remove_prefix(comma + 1);
  return name;
}

int CompareParams(const ErrorRecord& left, const ErrorRecord& right) {
  // Not `ParamNames`, which does not tell an absent list from an empty one.
  const char* const left_list = left.ops->GetParamNames(&left);
  const char* const right_list = right.ops->GetParamNames(&right);
  if (!left_list || !right_list) return ByPresence(left_list, right_list);

  for (std::string_view left_names = left_list, right_names = right_list;;) {
    const std::optional<std::string> left_name = TakeName(left_names);
    const std::optional<std::string> right_name = TakeName(right_names);
    if (!left_name || !right_name) return ByPresence(left_name, right_name);
    if (*left_name != *right_name) return ThreeWay(*left_name, *right_name);
    if (const int order = CompareParam(left, right, left_name->c_str())) return order;
  }
}

std::uint32_t CodeOf(const ErrorRecord* record) { return record ? record->code : 0; }

}  // namespace

int CompareErrors(const Common::Error& left, const Common::Error& right) {
  // Without recursion, since a chain that was read from bytes has any length: the first codes that differ decide, and
  // failing those the deepest parameters that do.
  int by_params = 0;
  for (const ErrorRecord *first = left.Head(), *second = right.Head();;
       first = first->reason, second = second->reason) {
    if (CodeOf(first) != CodeOf(second)) return ThreeWay(CodeOf(first), CodeOf(second));
    if (CodeOf(first) == 0) return by_params;
    if (const int order = CompareParams(*first, *second)) by_params = order;
  }
}

}  // namespace Por::Util
