/*
 * Steps through a run of entries by dropping its front one, and gives out identifiers that hold a
 * copy of the current place.
 */
#include "file/zip/iterator.h"

#include <new>

#include "file/zip/errors.h"

zip_identifier* zip_identifier::Clone() const { return new (std::nothrow) zip_identifier(place_); }

void zip_iterator::Next() {
  if (HasError()) return;
  if (place_.run.size() > 1) {
    place_.run = place_.run.subspan(1);
  } else {
    SetLastError(Zip::NoMoreEntries());
  }
}

zip_identifier* zip_iterator::GetIdentifier() { return new (std::nothrow) zip_identifier(place_); }
