#include "file/zip/removal.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "file/zip/errors.h"
#include "file/zip/gap.h"
#include "file/zip/positioned_io.h"
#include "file/zip/preflight.h"
#include "file/zip/undo.h"

namespace Zip {
namespace {

// Each entry ends before the next one begins, in whatever order the central directory lists them.
bool EntriesLieApart(const zip_file_state& state) {
  std::vector<const Entry*> last_first;
  for (const Entry& entry : state.directory->Entries()) last_first.push_back(&entry);
  std::ranges::sort(last_first, [](const Entry* a, const Entry* b) { return a->header.offset > b->header.offset; });

  std::uint64_t limit = state.end.directory_offset;
  for (const Entry* entry : last_first) {
    if (!EndsBy(state, *entry, limit)) return false;
    limit = entry->header.offset;
  }
  return true;
}

constexpr ChangeRules kRules{
    .layout_is_sound = EntriesLieApart,
    .unreadable = {FileError::ReadFailed, kWriterSource.At("Remove", 324)},
    .inconsistent = {FileError::Corrupted, kWriterSource.At("Remove", 335)},
    .comment_unreadable = {FileError::ReadFailed, kWriterSource.At("Remove", 347)},
    .in_elf_section = {FileError::RemoveFailed, kWriterSource.At("Remove", 318)},
};

// An entry reaches up to whatever comes next, so its data descriptor counts without being understood.
std::uint32_t ExtentOf(const zip_file_state& state, const Entry& entry) {
  std::uint32_t next = state.end.directory_offset;
  for (const Entry& other : state.directory->Entries()) {
    if (other.header.offset > entry.header.offset && other.header.offset < next) next = other.header.offset;
  }
  return next - entry.header.offset;
}

// The central directory and the end record of the archive without the `extent` bytes of `removed`.
std::string DirectoryWithout(const zip_file_state& state, const Entry& removed, std::uint32_t extent) {
  std::string bytes;
  for (const Entry& entry : state.directory->Entries()) {
    if (&entry == &removed) continue;
    CentralHeader header = entry.header;
    if (header.offset > removed.header.offset) header.offset -= extent;
    bytes.append(BytesOf(header)).append(entry.fields);
  }
  EndRecord end = state.end;
  --end.entries_on_disk;
  --end.entries;
  end.directory_size = static_cast<std::uint32_t>(bytes.size());
  end.directory_offset -= extent;
  bytes.append(BytesOf(end));
  return bytes;
}

// Makes `tail` the end of the file, or fails and leaves the file as it was.
void ReplaceTail(rio_file& file, std::uint64_t position, std::string_view tail) {
  const Backup backup(file, position, tail.size());
  if (WriteAt(file, position, {tail})) file.Truncate(position + tail.size());
  if (file.HasError()) backup.Restore();
}

}  // namespace

Common::Error RemoveEntry(const zip_file_state& state, rio_file& file, const Entry& removed) {
  std::string comment;
  if (Common::Error error = Preflight(state, kRules, comment)) return error;
  const std::uint32_t extent = ExtentOf(state, removed);
  const std::string tail = DirectoryWithout(state, removed, extent) + comment;
  const std::uint64_t start = state.base + removed.header.offset;
  const std::uint64_t tail_position = state.DirectoryPosition() - extent;

  Gap gap(file, start, extent, tail_position - start);
  gap.Close();
  if (!file.HasError()) ReplaceTail(file, tail_position, tail);
  if (file.HasError()) gap.Reopen();
  return file.TakeLastError();
}

}  // namespace Zip
