#include "file/metadata/backup.h"

#include <string>
#include <string_view>
#include <utility>

#include "file/metadata/chunk_io.h"

namespace {

std::u16string_view OrEmpty(const char16_t* text) { return text ? text : u""; }

bool IsSpecial(entry_type type) { return type >= entry_type::CharacterDevice && type <= entry_type::SymLink; }

std::uint32_t DosAttributesOf(i_dir::iterator& entry) {
  const std::uint32_t attributes = entry.GetDOSAttributes();
  if (attributes != i_dir::iterator::kUnknown) return attributes;
  return entry.GetType() >= entry_type::Directory ? kDosDirectory : 0;
}

Common::Error BackupPlainStream(i_file& content, ChunkWriter& writer, backup_callback* callback) {
  for (std::uint64_t total = 0; !writer.Error();) {
    if (Common::Error error = CheckCanceled(callback, "BackupPlainStream", 242)) return error;
    std::unique_ptr<raw_data> piece = writer.AllocateBuffer(kPieceSize);
    if (!piece) break;
    std::uint64_t got = 0;
    content.Read(piece->Payload(), piece->length, &got);
    if (content.HasError() || got == 0) return content.TakeLastError();

    piece->length = got;
    if (Common::Error error = CheckCanceled(callback, "BackupPlainStream", 258)) return error;
    writer.Write(std::move(piece));
    total += got;
    if (callback && !writer.Error()) callback->Progress(total);
  }
  return writer.Error();
}

Common::Error BackupTimes(i_dir::iterator& entry, backup_chunk_stream& stream) {
  const EntryTimes times{entry.GetModificationTime(), entry.GetCreationTime()};
  if (!times.AreKnown()) return {};
  return WriteChunk(stream, ChunkKind::Times, BytesOf(times));
}

// What follows the `PosixAttributes` of an entry of this type.
std::string PosixDetails(i_dir::iterator& entry, entry_type type) {
  if (type == entry_type::CharacterDevice || type == entry_type::BlockDevice) {
    return BytesOf(DeviceNumber{entry.GetDeviceMajor(), entry.GetDeviceMinor()});
  }
  if (type != entry_type::SymLink) return {};
  const std::u16string_view target = OrEmpty(entry.GetSymLinkTarget());
  std::string details = BytesOf(static_cast<std::uint16_t>(target.size()));
  for (const char16_t unit : target) details += BytesOf(unit);
  return details + BytesOf(u'\0');
}

Common::Error BackupPosixAttributes(i_dir::iterator& entry, backup_chunk_stream& stream) {
  const entry_type type = entry.GetType();
  const std::uint32_t mode = entry.GetUnixMode();
  if (!IsSpecial(type) && mode == i_dir::iterator::kUnknown) return {};

  const std::string details = PosixDetails(entry, type);
  if (entry.HasError()) return entry.TakeLastError();
  const auto size = static_cast<std::uint32_t>(sizeof(PosixAttributes) + details.size());
  const PosixAttributes attributes{size, type, entry.GetUnixOwner(), entry.GetUnixGroup(), mode};
  return WriteChunk(stream, ChunkKind::PosixAttributes, BytesOf(attributes) + details);
}

}  // namespace

Common::Error CommonBackupFile(i_dir& directory, const file_identifier* entry, const backup_params& params) {
  const std::unique_ptr<i_dir::iterator> found = FindEntry(directory, entry);
  if (!found) return directory.TakeLastError();

  std::unique_ptr<i_file> content;
  if (entry && IsRegular(found->GetType()) && !params.Has(backup_params::kNoContent)) {
    content.reset(directory.OpenI(*found, /*no_lock=*/true));
    if (!content) return TakeFailure(directory, FileError::OpenFailed, kBackupSource.At("CommonBackupFile", 97));
  }

  Common::Error error = CommonBackupFile(content.get(), found.get(), params);
  if (!error) return {};
  return Common::Error(FileError::BackupFailed, kBackupSource.At("CommonBackupFile", 103),
                       {{"path", OrEmpty(directory.GetFullPath())}, {"name", OrEmpty(found->GetName())}})
      .WithReason(std::move(error));
}

Common::Error CommonBackupFile(i_file* content, i_dir::iterator* entry, const backup_params& params) {
  if (!entry) return {FileError::OpenFailed, kBackupSource.At("CommonBackupFile", 113)};
  if (!params.stream) return {FileError::WriteFailed, kBackupSource.At("CommonBackupFile", 117)};
  backup_chunk_stream& stream = *params.stream;
  const bool with_metadata = !params.Has(backup_params::kContentOnly);

  const std::uint32_t attributes = DosAttributesOf(*entry);
  if (with_metadata) {
    if (Common::Error error = WriteChunk(stream, ChunkKind::DosAttributes, BytesOf(attributes))) return error;
  }
  if (content) {
    ChunkWriter writer(stream, ChunkKind::Content);
    if (Common::Error error = BackupPlainStream(*content, writer, params.callback)) return error;
  }
  if (!with_metadata) return {};
  if ((attributes & kDosDirectory) == 0) {
    if (Common::Error error = BackupTimes(*entry, stream)) return error;
  }
  return BackupPosixAttributes(*entry, stream);
}

std::unique_ptr<i_dir::iterator> FindEntry(i_dir& directory, const file_identifier* entry) {
  std::unique_ptr<i_dir::iterator> found(entry ? directory.GetIterator(entry) : directory.GetSelfIterator());
  if (!found) directory.FailUnlessFailed(FileError::OpenFailed, kBackupSource.At("CommonBackupFile", 85));
  return found;
}
