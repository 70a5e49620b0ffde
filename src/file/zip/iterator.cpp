#include "file/zip/iterator.h"

#include <new>

#include "file/zip/errors.h"

zip_identifier* zip_identifier::Clone() const { return new (std::nothrow) zip_identifier(run_); }

void zip_iterator::Next() {
  if (HasError()) return;
  if (run_.size() > 1) {
    run_ = run_.subspan(1);
  } else {
    SetLastError(Zip::NoMoreEntries());
  }
}

zip_identifier* zip_iterator::GetIdentifier() { return new (std::nothrow) zip_identifier(run_); }
