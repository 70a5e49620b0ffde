/*
 * Saves one entry of a local directory as a stream of chunks. The common chunks come first, then
 * the extended attributes, then the inode flags and one named value for regular files and
 * directories. A failure in the first two steps ends the backup with an error, while the flags and
 * the value are left out if they cannot be had. Attributes are read by path without following a
 * symbolic link.
 */
#include <linux/limits.h>
#include <sys/xattr.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text_utilities.h"
#include "file/metadata/backup.h"
#include "file/metadata/chunk_io.h"
#include "file/metadata/requests.h"
#include "file/posix/errors.h"
#include "file/posix/metadata_ioctl.h"
#include "file/posix/name_codec.h"

// Lists and values are read in one call each, into room for the largest that there is, so they cannot change between
// being measured and being read.
namespace {

// None when they cannot be listed.
std::vector<std::string> GetXAttrNameList(const std::string& path) {
  std::string list(XATTR_LIST_MAX, '\0');
  const ssize_t size = llistxattr(path.c_str(), list.data(), list.size());
  // A failed listing is treated like an empty one, so the entry is saved without extended
  // attributes.
  list.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  const std::vector<std::string_view> names = Common::SplitNonEmpty(list, '\0');
  // The views point into `list`, which ends with this function, so the names are copied.
  return {names.begin(), names.end()};
}

Common::Error GetXattr(const std::string& path, const std::string& name, std::string& value) {
  value.resize(XATTR_SIZE_MAX);
  const ssize_t size = lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
  // Size 0 is a valid, empty attribute; only a negative size is a failure.
  if (size < 0) {
    return MakePosixFileError(FileError::ReadFailed, kPosixBackupSource.At("GetXattr", 155), path.c_str(),
                              name.c_str());
  }
  value.resize(static_cast<std::size_t>(size));
  return {};
}

Common::Error BackupExtendedAttributes(const std::string& path, backup_chunk_stream& stream) {
  ChunkWriter writer(stream, ChunkKind::ExtendedAttributes);
  std::string value;
  for (const std::string& name : GetXAttrNameList(path)) {
    if (writer.Error()) break;
    // An attribute that was removed after the listing also ends up here and fails the backup.
    if (Common::Error error = GetXattr(path, name, value)) return error;
    // The size of the name counts its terminating zero: "user.a" is stored as 7 bytes. The value
    // follows directly, without a terminator.
    const ExtendedAttributeHeader header{static_cast<std::uint16_t>(name.size() + 1), value.size()};
    writer.Write(BytesOf(header).append(name).append(1, '\0').append(value));
  }
  return writer.Error();
}

// As far as it works.
void BackupUnlessZero(backup_chunk_stream& stream, ChunkKind kind, std::uint32_t value) {
  if (value != 0) static_cast<void>(WriteChunk(stream, kind, BytesOf(value)));
}

}  // namespace

Common::Error PosixBackupFile(rio_dir& directory, const file_identifier* entry, const backup_params& params) {
  if (Common::Error error = CommonBackupFile(directory, entry, params)) return error;
  const std::unique_ptr<i_dir::iterator> found = FindEntry(directory, entry);
  if (!found) return directory.TakeLastError();

  const char16_t* const name = entry ? found->GetName() : u"";
  // GetName gives an empty text on failure, and the path below would then be that of the folder
  // instead of the entry.
  if (found->HasError()) return found->TakeLastError();
  const char16_t* const folder = directory.GetFullPath();
  if (!folder) return TakeFailure(directory, FileError::OpenFailed, kPosixBackupSource.At("PosixBackupFile", 300));
  const std::string path = FileNameToNative(folder + String(name));
  if (Common::Error error = BackupExtendedAttributes(path, *params.stream)) return error;

  // Opening anything else could block, or act on a device.
  if (found->GetType() != entry_type::File && found->GetType() != entry_type::Directory) return {};
  std::uint32_t value = 0;
  // An Error that tests false means success, so the value is written only if it could be read.
  if (!IoctlGetFileFlags(directory, name, value)) BackupUnlessZero(*params.stream, ChunkKind::InodeFlags, value);
  if (!IoctlGetNamedValue(directory, found->GetName(), value)) {
    BackupUnlessZero(*params.stream, ChunkKind::EntryValue, value);
  }
  return {};
}
