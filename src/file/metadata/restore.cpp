/*
 * Rebuilds one directory entry from a sequence of chunks. `DoRestore` fetches them one by one, and
 * `ProcessChunk` creates the entry, fills it, or only stores values for later. Several kinds of
 * chunk can create the entry, so each asks the target for the type it needs, and the target sorts
 * out repeats and conflicts. The stored attributes are applied in `Complete`, after the last
 * content is written. Only after that is the target told to keep the entry; an earlier return
 * leaves the cleanup to the target's destructor.
 */
#include "file/metadata/restore.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "base/assertion.h"
#include "base/bytes.h"
#include "file/metadata/chunk_io.h"
#include "file/metadata/restore_content.h"

namespace RestoreHelpers {
namespace {

template <typename Value>
Common::Error ReadValue(i_file& chunk, Value& value) {
  ReadExact(chunk, &value, sizeof value);
  return chunk.TakeLastError();
}

// The size counts the structure itself and starts at 0, so a smaller value means that no such
// chunk has come or that it is damaged.
bool IsReceived(const PosixAttributes& attributes) { return attributes.size >= sizeof attributes; }

// The major number comes first. Fewer than eight bytes give no device.
std::optional<DeviceNumber> ParseDeviceNumber(Common::ByteReader details) {
  const std::optional<std::uint32_t> major = details.ReadNumber<std::uint32_t>();
  const std::optional<std::uint32_t> minor = details.ReadNumber<std::uint32_t>();
  if (!major || !minor) return std::nullopt;
  return DeviceNumber{*major, *minor};
}

// The NUL ends the target, whatever the count before it says.
std::optional<String> ParseLinkTarget(Common::ByteReader details) {
  // Read only to step over its two bytes: a count of 9 before `a`, `b` and a NUL still gives the
  // target "ab".
  details.ReadNumber<std::uint16_t>();
  String target;
  while (const std::optional<char16_t> unit = details.ReadNumber<char16_t>()) {
    if (*unit == 0) return target;
    target += *unit;
  }
  // The bytes ran out before a NUL, which the caller reports as corruption.
  return std::nullopt;
}

}  // namespace

Common::Error CommonRestoreChunkProcessor::DoRestore(const backup_params& params) {
  if (!params.stream) return {FileError::ReadFailed, kBackupSource.At("DoRestore", 1137)};
  while (true) {
    if (Common::Error error = CheckCanceled(params.callback, "DoRestore", 1143)) return error;
    unsigned char kind = 0;
    const std::unique_ptr<i_file> chunk(params.stream->NextChunk(&kind));
    if (!chunk) break;
    if (Common::Error error = ProcessChunk(ChunkKind{kind}, *chunk, params)) return error;
  }
  // Without this check, a stream that broke off halfway would be completed and kept as if it were
  // whole.
  if (params.stream->HasError()) return params.stream->TakeLastError();
  if (Common::Error error = Complete(params.callback)) return error;
  target_.Keep();
  return {};
}

Common::Error CommonRestoreChunkProcessor::ProcessChunk(ChunkKind kind, i_file& chunk, const backup_params& params) {
  switch (kind) {
    case ChunkKind::DosAttributes:
      if (Common::Error error = ReadValue(chunk, dos_attributes_)) return error;
      // Only the directory bit creates something at once. The value itself waits for
      // `ApplyAttributes`, as it does for other entries.
      return (dos_attributes_ & kDosDirectory) != 0 ? target_.MayCreateDirectory() : Common::Error();
    case ChunkKind::WindowsStream:
    case ChunkKind::Content:
      return ProcessContent(kind, chunk, params.callback);
    case ChunkKind::Unsupported:
      if (target_.IsCreated()) return {};
      return {FileError::NotSupported, kBackupSource.At("ProcessChunk", 1249)};
    case ChunkKind::Times:
      // Ignored times stay 0, so `AreKnown` is false and `ApplyAttributes` leaves the entry's
      // times alone.
      return params.Has(backup_params::kIgnoreTimes) ? Common::Error() : ReadValue(chunk, times_);
    case ChunkKind::PosixAttributes:
      return ProcessPosixAttributes(chunk);
    case ChunkKind::EntryValue:
      return ReadValue(chunk, entry_value_);
    // Extended attributes, inode flags and unknown numbers end here. Their chunks are dropped
    // unread, and the restore goes on.
    default:
      return {};
  }
}

// This answer makes `RestoreWindowsStream` apply the stream itself, which works only because
// nothing has been read from the chunk here. An override that returns it must leave the chunk
// untouched too.
Common::Error CommonRestoreChunkProcessor::ProcessWinntStream(i_file&, const WindowsStreamHeader&, backup_callback*) {
  return {FileError::NotSupported, kBackupSource.At("ProcessWinntStream", 1350)};
}

Common::Error CommonRestoreChunkProcessor::ProcessContent(ChunkKind kind, i_file& chunk, backup_callback* callback) {
  // Content may come before any chunk that names the type, and then implies a file.
  if (Common::Error error = CreateFileUnlessCreated()) return error;
  ro_file* const file = FileTarget();
  // An entry that is not a file has nothing to write to, so its content is passed over.
  if (!file) return {};

  const auto handler = [&](const WindowsStreamHeader& header) { return ProcessWinntStream(chunk, header, callback); };
  Common::Error error = kind == ChunkKind::Content
                            ? RestorePlainStream(chunk, *file, std::numeric_limits<std::int64_t>::max(), callback)
                            : RestoreWindowsStream(chunk, *file, callback, handler);
  if (error) return error;
  // Flushing comes before the error is taken, so that a failure that shows only then is returned
  // too.
  file->Flush();
  return file->TakeLastError();
}

Common::Error CommonRestoreChunkProcessor::ProcessPosixAttributes(i_file& chunk) {
  if (Common::Error error = ReadValue(chunk, posix_)) return error;
  if (!IsReceived(posix_)) {
    return {FileError::Corrupted, kBackupSource.At("ProcessChunk", posix_.type == entry_type::SymLink ? 1318 : 1301)};
  }
  // The check above must come first: with a smaller size this difference would wrap around to a
  // huge length.
  const std::optional<std::string> details = ReadCounted(chunk, posix_.size - sizeof posix_);
  if (!details) return chunk.TakeLastError();

  // Handled before the switch because type 6 has no case there and would end in the assertion.
  if (IsRegular(posix_.type)) return MayCreateFile();
  switch (posix_.type) {
    case entry_type::Directory:
      return target_.MayCreateDirectory();
    case entry_type::Fifo:
    case entry_type::Socket:
      return target_.MayCreateNode(posix_.type, posix_.mode, {});
    case entry_type::CharacterDevice:
    case entry_type::BlockDevice:
      if (const std::optional<DeviceNumber> device = ParseDeviceNumber(Common::ByteReader(*details))) {
        return target_.MayCreateNode(posix_.type, posix_.mode, *device);
      }
      return {FileError::Corrupted, kBackupSource.At("ProcessChunk", 1301)};
    case entry_type::SymLink:
      if (const std::optional<String> link_target = ParseLinkTarget(Common::ByteReader(*details))) {
        return target_.MayCreateSymLink(link_target->c_str());
      }
      return {FileError::Corrupted, kBackupSource.At("ProcessChunk", 1318)};
    default:
      // Should the assertion return, an entry of unknown type becomes a plain file, unless
      // something has been created already.
      Common::SafeAssertFailed(R"(!"What type is it? You shall create this item.")", kBackupSource.Name(), 1327);
      return CreateFileUnlessCreated();
  }
}

Common::Error CommonRestoreChunkProcessor::MayCreateFile() {
  // Must be read before the creation. A later chunk may ask for the same file again; secluding it
  // a second time would replace a remembered mode of, say, 0644 with the owner-only one.
  const bool is_new = !target_.IsCreated();
  if (Common::Error error = target_.MayCreateFile()) return error;
  if (!is_new || !FileTarget()) return {};
  std::uint32_t mode = 0;
  if (Common::Error error = Seclude(*FileTarget(), mode)) return error;
  secluded_ = true;
  // Only a file that was there before has a mode to give back. For a new one, `Complete` asks
  // `PlainFileMode`.
  if (target_.Emptied()) mode_before_ = mode;
  return {};
}

Common::Error CommonRestoreChunkProcessor::CreateFileUnlessCreated() {
  return target_.IsCreated() ? Common::Error() : MayCreateFile();
}

Common::Error CommonRestoreChunkProcessor::Complete(backup_callback* callback) {
  // A stream without any chunk that creates something still gives an empty file.
  if (Common::Error error = CreateFileUnlessCreated()) return error;
  // Once POSIX attributes have been received, the callback decides about any failure in here, also
  // one of DOS attributes or times. Without them the failure ends the restore.
  if (Common::Error error = ApplyAttributes()) return IsReceived(posix_) ? Answer(callback, error) : error;
  if (secluded_ && !IsReceived(posix_)) {
    // The mode that the file would have had without the restore.
    const std::uint32_t mode = mode_before_ ? *mode_before_ : PlainFileMode();
    if (Common::Error error = target_.SetUnixPermissions(mode)) return Answer(callback, error);
  }
  // 0 stands for no value received, and a failure to set it does not count.
  if (entry_value_ != 0) target_.SetEntryValue(entry_value_);
  return {};
}

// Without a callback the answer is `GoOn`, so the failure is then dropped and the restore
// succeeds.
Common::Error CommonRestoreChunkProcessor::Answer(backup_callback* callback, const Common::Error& failure) {
  // Going on leaves the rest undone, and a file as private as it was while it was filled.
  const backup_callback::answer answer = target_.Ask4SecurityWriting(callback, failure);
  Common::Verify(answer != backup_callback::answer::Retry, "false", kBackupSource, 1184);
  return answer == backup_callback::answer::GoOn ? Common::Error() : failure;
}

// The first failure ends the sequence: if the times cannot be set, owner and mode are not tried.
// Values that the stream did not bring are left alone.
Common::Error CommonRestoreChunkProcessor::ApplyAttributes() {
  if (dos_attributes_ != i_dir::iterator::kUnknown) {
    if (Common::Error error = target_.SetDOSAttributes(dos_attributes_)) return error;
  }
  if (times_.AreKnown()) {
    if (Common::Error error = target_.SetTimes(times_)) return error;
  }
  if (!IsReceived(posix_)) return {};
  // In this order, because a new owner clears the set-user-ID and set-group-ID bits.
  if (Common::Error error = target_.SetUnixOwner(posix_.owner, posix_.group)) return error;
  return target_.SetUnixPermissions(posix_.mode);
}

}  // namespace RestoreHelpers
