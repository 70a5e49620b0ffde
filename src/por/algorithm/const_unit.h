#pragma once

#include <memory>

#include "por/core/construction.h"

namespace Por {

// Names a unit by its path in a tree. `root` and `owner`, which owns that root, are the maker's and outlive the record.
struct ConstUnit {
  // By `Util::PathExists`, which also steps into traits.
  bool Exists() const;
  // Does not step into traits. Throws a plain `Errors::PathNotAccessible` when the path leads nowhere.
  Construction::Unit& Get() const;

  Construction::Unit* const& root;
  String path;
  const std::shared_ptr<Construction::Unit>& owner;
};

// Points at `unit.Get()` and keeps the whole tree alive; empty unless `unit.Exists()`.
std::shared_ptr<Construction::Unit> ToSharedUnit(const ConstUnit& unit);

}  // namespace Por
