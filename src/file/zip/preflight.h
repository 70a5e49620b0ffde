#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"
#include "file/zip/central_directory.h"
#include "file/zip/state.h"

// What a change makes sure of before its first write.
namespace Zip {

struct ErrorSite {
  Common::ErrorType type;
  Common::ErrorLocation location;
};

// Where the kinds of change differ.
struct ChangeRules {
  // True when the entries lie so that the change harms none. A failure of the file stays pending.
  bool (*layout_is_sound)(const zip_file_state& state);
  ErrorSite unreadable;
  ErrorSite inconsistent;
  ErrorSite comment_unreadable;
  ErrorSite in_elf_section;
};

// Checks that the file still holds the archive that was opened and that it can be changed, and reads its comment.
// Leaves the file without an error.
Common::Error Preflight(const zip_file_state& state, const ChangeRules& rules, std::string& comment);

// True when `entry` has its local header, and its data ends at or before the offset `limit`. A failure of the file
// stays pending.
bool EndsBy(const zip_file_state& state, const Entry& entry, std::uint64_t limit);

}  // namespace Zip
