#include "system/environment_changes.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }
bool HasValue(std::string_view entry) { return entry.find('=') != std::string_view::npos; }

}  // namespace

void EnvironmentChanges::Set(std::string entry) {
  const auto earlier = std::ranges::find(changes_, NameOf(entry), NameOf);
  if (earlier == changes_.end()) {
    changes_.push_back(std::move(entry));
  } else {
    *earlier = std::move(entry);
  }
}

std::vector<const char*> EnvironmentChanges::ApplyTo(const char* const* inherited) const {
  std::vector<const char*> result;
  const auto add_once = [&](const std::string& change) {
    if (HasValue(change) && std::ranges::count(result, change.c_str()) == 0) result.push_back(change.c_str());
  };

  for (; inherited && *inherited; ++inherited) {
    if (!HasValue(*inherited)) continue;
    const auto change = std::ranges::find(changes_, NameOf(*inherited), NameOf);
    if (change == changes_.end()) {
      result.push_back(*inherited);
    } else {
      add_once(*change);
    }
  }
  for (const std::string& change : changes_) {
    if (!change.starts_with('=')) add_once(change);
  }
  result.push_back(nullptr);
  return result;
}
