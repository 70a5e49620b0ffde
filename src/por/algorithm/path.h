#pragma once

#include <string_view>

#include "por/core/construction.h"

// A path leads from a root to a unit below it, as in "disks.2.size^Measure". A component after '.' names a property, or
// an element by its index; after '^' it names a trait. One separator at either end of the path is ignored. Within a
// name, "&d;" stands for '.' and "&r;" for '^', and a doubled separator stands for itself.
namespace Por::Util {

// Null when `root` is null, a property is missing, an index is no number, or a step starts from a unit that holds no
// others. Throws `Errors::OutOfRange` for an index, and what `GetUniqueTraitByName` throws for a trait.
const View::Unit* ResolvePath(std::u16string_view path, const View::Unit* root);

// Traits cannot be reached in this face: '^' is the same as '.'.
Construction::Unit* ResolvePath(std::u16string_view path, Construction::Unit* root);

// Resolves in the View face, and throws what that throws.
bool PathExists(std::u16string_view path, const View::Unit* root);

}  // namespace Por::Util
