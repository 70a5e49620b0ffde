#pragma once

#include "base/error.h"
#include "file/file_object.h"

namespace Zip {

inline constexpr Common::ErrorSource kReaderSource{"core/file/zipfile"};
inline constexpr Common::ErrorSource kWriterSource{"core/file/zipwfile"};

// An error whose reason is the pending error of `file`, if it has one. That is taken out.
inline Common::Error ErrorFrom(file_object& file, const Common::ErrorType& type,
                               const Common::ErrorLocation& location) {
  return Common::Error(type, location).WithReason(file.TakeLastError());
}

// How a walk over the entries ends, and so a lookup that finds nothing.
inline Common::Error NoMoreEntries() { return {FileError::EndOfFile, kReaderSource.At("Next", 584)}; }

}  // namespace Zip
