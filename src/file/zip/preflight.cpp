/*
 * Holds the file against what was remembered when it was opened. `Preflight` searches for the end
 * record anew, compares it with the one in memory, lets the rules judge the layout, and reads the
 * comment last. `EndsBy` is the measurement that such a layout rule can build on.
 */
#include "file/zip/preflight.h"

#include <utility>

#include "file/zip/elf_section.h"
#include "file/zip/end_search.h"
#include "file/zip/errors.h"
#include "file/zip/positioned_io.h"

namespace Zip {

Common::Error Preflight(const zip_file_state& state, const ChangeRules& rules, std::string& comment) {
  ri_file& file = *state.file;
  const auto failure = [&](const ErrorSite& site) { return ErrorFrom(file, site.type, site.location); };

  // A section cannot grow or shrink, and more of the file follows it.
  if (GetElfZipSection(file)) return failure(rules.in_elf_section);
  if (file.HasError()) return failure(rules.unreadable);

  Common::Error search_error;
  const std::uint64_t position = SearchCentralDir(file, search_error);
  if (search_error) return failure(rules.inconsistent).WithReason(std::move(search_error));

  // The order counts: the layout is judged only once the end record has proved to be the
  // remembered one.
  const bool is_sound = position == state.EndPosition() && ReadRecordAt<EndRecord>(file, position) == state.end &&
                        state.directory->IsWellFormed() && rules.layout_is_sound(state);
  // A failed read can make `is_sound` false as well, so it has to be told apart first.
  if (file.HasError()) return failure(rules.unreadable);
  if (!is_sound) return failure(rules.inconsistent);

  comment = ReadBytesAt(file, position + sizeof(EndRecord), state.end.comment_length);
  if (file.HasError()) return failure(rules.comment_unreadable);
  return {};
}

bool EndsBy(const zip_file_state& state, const Entry& entry, std::uint64_t limit) {
  const std::uint64_t offset = entry.header.offset;
  if (offset + sizeof(LocalHeader) > limit || limit > state.end.directory_offset) return false;
  const auto local = ReadRecordAt<LocalHeader>(*state.file, state.base + offset);
  // The lengths of the name and extra field come from the local header, the data size from the
  // central one. With an offset of 100, a name of 5 bytes, no extra field and 20 bytes of data,
  // the entry ends at 100 + 30 + 5 + 20 = 155, so a limit of 155 passes and 154 does not.
  return local.signature == LocalHeader::kSignature &&
         offset + local.DistanceToData() + entry.header.info.content.compressed_size <= limit;
}

}  // namespace Zip
