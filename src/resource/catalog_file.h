#pragma once

// Gives "base/catalog.h" the catalog of the user's language. The first lookup of a message does all of this by itself.
namespace Common {

// Loads the catalog, unless that has been done. Other threads wait here until the load is over. The loading thread
// does not, so the errors that it meets on the way are in English.
void EnsureMessageCatalog();

// Makes the catalog file of the preferred language active, or the built-in catalog where there is no sound file.
void LoadMessageCatalog();

// The language-change callback that does so, and its removal, which runs at exit.
void ReloadMessageCatalog();
void UnregisterCatalogReload();

}  // namespace Common
