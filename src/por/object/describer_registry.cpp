/*
 * Keeps describers by name and runs one on a newly opened composite to get a finished unit.
 */
#include "por/object/describer_registry.h"

namespace Por {
namespace {

std::map<String, Describer>& Registry() {
  // Built on first use, so static initialisers in other files can register in any order.
  static std::map<String, Describer> registry;
  return registry;
}

}  // namespace

UnitPtr BuildUnit(Describer describer, Construction::UnitFactory& factory) {
  return describer(Util::MakeUnitBuilderHandle(factory).Composite()).End().TakeResult();
}

void RegisterTypeDescriber(const String& name, Describer describer) { Registry().insert_or_assign(name, describer); }

const std::map<String, Describer>& RegisteredDescribers() { return Registry(); }

}  // namespace Por
