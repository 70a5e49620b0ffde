#pragma once

#include <cstdint>
#include <string_view>

#include "base/messages.h"

namespace Common {

inline constexpr std::uint32_t kCatalogEntries = 4058;
// Identifies the set of messages; a catalog with another number is not ours.
inline constexpr std::uint32_t kCatalogNumber = 4063;

// The text of `message` in the active catalog, which is the built-in English one until another is installed. The text
// lives until exit. Safe from any thread, and errno is left alone.
//
// The first lookup loads the user's language, so call this from no static initialiser.
const char16_t* LookupMessage(Message message) noexcept;

bool LiesInActiveCatalog(const void* text) noexcept;

// The seam to the layer that knows languages and resources: every lookup first calls `loader`, until that has done its
// work and sets the loader to null. What it throws is dropped.
using CatalogLoader = void (*)();
void SetCatalogLoader(CatalogLoader loader) noexcept;

// Makes a copy of the catalog file `bytes` the active catalog. One that is not ours or not sound is refused, and the
// built-in catalog becomes active.
bool InstallMessageCatalog(std::string_view bytes);

// Makes the built-in catalog active and frees the installed ones, with the texts that were looked up in them. Runs at
// exit.
void ResetMessageCatalog() noexcept;

}  // namespace Common
