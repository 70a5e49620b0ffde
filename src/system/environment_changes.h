#pragma once

#include <string>
#include <vector>

// How a child's environment differs from the one that it inherits.
class EnvironmentChanges {
 public:
  // "NAME=value" sets a variable and "NAME" removes it. Replaces an earlier change of the same name.
  void Set(std::string entry);

  // The null-terminated list `inherited`, which may be null, with the changes made: a variable that is set keeps its
  // place, and new ones follow. The result is null-terminated and points into `inherited` and into this object.
  std::vector<const char*> ApplyTo(const char* const* inherited) const;

 private:
  std::vector<std::string> changes_;
};
