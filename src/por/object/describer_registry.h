#pragma once

#include <map>

#include "base/text.h"
#include "por/algorithm/builder_handle.h"

namespace Por {

// Writes the traits and properties of a type into the composite that is open in `handle`, and leaves it open.
using Describer = Util::UnitBuilderHandle (*)(Util::UnitBuilderHandle handle);

// A new composite with what `describer` writes.
UnitPtr BuildUnit(Describer describer, Construction::UnitFactory& factory);

// Replaces an earlier describer of that name. The registry has no lock: it is written at load and only read later.
void RegisterTypeDescriber(const String& name, Describer describer);

const std::map<String, Describer>& RegisteredDescribers();

}  // namespace Por
