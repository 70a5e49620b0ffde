/*
 * Makes process-wide objects on first request, without a lock of its own.
 */
#include "por/object/default_instance.h"

#include "por/memory/in_memory_factory.h"
#include "por/object/undying.h"

namespace Por {

Construction::UnitFactory& GetDefaultUnitFactory() { return Undying<Construction::InMemoryUnitFactory>(); }

Construction::Unit* Util::StaticInstance::Get() {
  Construction::Unit* published = instance_.load(std::memory_order_acquire);
  if (published) return published;
  UnitPtr made = make_();
  // On a lost race `published` receives the winner's pointer, and `made` deletes the unit that
  // came too late.
  return instance_.compare_exchange_strong(published, made.get()) ? made.release() : published;
}

}  // namespace Por
