#pragma once

#include <memory>

#include "por/core/unit_factory.h"

namespace Por::Construction {

// Like the in-memory factory, but its properties and traits share one title for each name, and its strings share the
// texts of "por/memory/vocabulary.h" until they are set. Threads may share it; a name outside that vocabulary takes a
// lock, and is kept for as long as the factory lives.
std::unique_ptr<UnitFactory> MakeVocabularyUnitFactory();

// The one that lives from load to unload.
UnitFactory& GetVocabularyUnitFactory();

}  // namespace Por::Construction
