/*
 * Resolves the stored path anew on each call, so the answer follows the tree as it is at that
 * moment.
 */
#include "por/algorithm/const_unit.h"

#include "por/algorithm/path.h"
#include "por/core/errors.h"

namespace Por {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/const_unit", 0xE1B1DEE38A2AB92B};

}  // namespace

bool ConstUnit::Exists() const { return Util::PathExists(path, root); }

Construction::Unit& ConstUnit::Get() const {
  Construction::Unit* const unit = Util::ResolvePath(path, owner.get());
  if (!unit) throw MakeError(Errors::PathNotAccessible, kSource.At("UnitMissingPropertyAccess", 89), {path});
  return *unit;
}

std::shared_ptr<Construction::Unit> ToSharedUnit(const ConstUnit& unit) {
  if (!unit.Exists()) return nullptr;
  // The aliasing constructor shares ownership with `owner` but points at the inner unit, so
  // nothing is copied.
  return {unit.owner, &unit.Get()};
}

}  // namespace Por
