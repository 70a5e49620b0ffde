/*
 * Makes an entry in a directory from saved chunks, adding to the common restore what needs a local
 * descriptor: extended attributes, owner-only access during the work, and file capabilities.
 * Chunks arrive through ProcessChunk, and Complete runs the common completion before it sets the
 * capabilities held back until then. PosixRestoreFile gives every failure the same outer type and
 * keeps the cause as its reason.
 */
#include <sys/stat.h>
#include <sys/xattr.h>

#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "file/metadata/chunk_io.h"
#include "file/metadata/restore.h"
#include "file/posix/dir.h"
#include "file/posix/errors.h"
#include "file/posix/file.h"
#include "file/posix/metadata_ioctl.h"
#include "file/posix/name_codec.h"
#include "file/posix/umask.h"

namespace {

constexpr char kCapabilities[] = "security.capability";
constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kPermissions = 07777;

// The attributes that a file does without where its file system has no place for them.
bool IsDispensable(std::string_view name) { return name == "security.selinux" || name == "trusted.pfcache"; }

// Works on the target through its descriptor where that is a posix_file. The path made from
// `full_path_` and `name_` serves the error messages.
class PosixRestoreChunkProcessor final : public RestoreHelpers::CommonRestoreChunkProcessor {
 public:
  // `name` must not be null. A null `full_path` is accepted and becomes empty, which ProcessChunk
  // then reports as an error.
  PosixRestoreChunkProcessor(o_dir& directory, const char16_t* full_path, const char16_t* name)
      : CommonRestoreChunkProcessor(directory, name), full_path_(full_path ? full_path : u""), name_(name) {}

  Common::Error ProcessChunk(ChunkKind kind, i_file& chunk, const backup_params& params) override {
    if (full_path_.empty()) return {FileError::ReadFailed, kPosixBackupSource.At("ProcessChunk", 436)};
    // Without a local file there is no descriptor to set attributes on, so the chunk goes to the
    // common code.
    if (kind == ChunkKind::ExtendedAttributes && LocalFile()) return RestoreExtendedAttributes(chunk);
    return CommonRestoreChunkProcessor::ProcessChunk(kind, chunk, params);
  }

 private:
  // The kernel takes a file's capabilities away when it is written to or gets an owner, so they come last.
  Common::Error Complete(backup_callback* callback) override {
    if (Common::Error error = CommonRestoreChunkProcessor::Complete(callback)) return error;
    return capabilities_ ? SetXattr(kCapabilities, *capabilities_) : Common::Error();
  }

  // A new file is created owner-only; one that was there is narrowed to that on its descriptor, whatever takes its name
  // meanwhile. Whoever opened it before the restore keeps what they opened.
  Common::Error Seclude(ro_file& file, std::uint32_t& mode) override {
    const posix_file* const local = dynamic_cast<posix_file*>(&file);
    if (!local) return {FileError::NotSupported, kPosixBackupSource.At("Seclude", 580)};
    // Before the calls, whose errno it could overwrite.
    const std::string path = FileNameToNative(full_path_ + name_);
    struct stat status {};
    if (fstat(local->Descriptor(), &status) != 0) {
      return MakePosixFileError(FileError::ReadFailed, kPosixBackupSource.At("Seclude", 586), path.c_str());
    }
    // The caller gets the full permission bits as they were before the narrowing.
    mode = status.st_mode & kPermissions;
    // Mode 0644 has bits outside 0600 and becomes 0600, and 0444 becomes 0400. Mode 0400 has none,
    // so fchmod is not called.
    if ((mode & ~kOwnerOnly) == 0 || fchmod(local->Descriptor(), mode & kOwnerOnly) == 0) return {};
    return MakePosixFileError(FileError::AccessDenied, kPosixBackupSource.At("Seclude", 592), path.c_str());
  }

  // Gives the mode that an ordinary new file would get: a umask of 022, for instance, takes write
  // access from group and others.
  std::uint32_t PlainFileMode() override { return kDefaultFileMode & ~ReadUmask(); }

  Common::Error RestoreExtendedAttributes(i_file& chunk) {
    ExtendedAttributeHeader header;
    // The records follow one another as header, name and value. The loop ends when any of the
    // three cannot be read, and the last error of the chunk then decides the outcome.
    while (ReadNextHeader(chunk, header, kPosixBackupSource.At("ProcessChunk", 474))) {
      const std::optional<std::string> name = ReadCounted(chunk, header.name_size);
      if (!name) break;
      std::optional<std::string> value = ReadCounted(chunk, header.value_size);
      if (!value) break;

      // The stored name includes its terminating zero, so the 20 bytes read would not equal the 19
      // characters of the constant. Going through c_str() drops the zero.
      if (std::string_view(name->c_str()) == kCapabilities) {
        capabilities_ = std::move(value);
      } else if (Common::Error error = SetXattr(name->c_str(), *value)) {
        return error;
      }
    }
    return chunk.TakeLastError();
  }

  Common::Error SetXattr(const char* attribute, std::string_view value) const {
    // Before the call, whose errno it could overwrite.
    const std::string path = FileNameToNative(full_path_ + name_);
    // LocalFile() is not null here: ProcessChunk checks it before attributes are restored, and
    // `capabilities_` is set nowhere else. Flag 0 creates the attribute or replaces an existing
    // one.
    if (fsetxattr(LocalFile()->Descriptor(), attribute, value.data(), value.size(), 0) == 0) return {};
    Common::Error error =
        MakePosixFileError(FileError::WriteFailed, kPosixBackupSource.At("SetXattr", 172), path.c_str(), attribute);
    // MakePosixFileError may put a more telling type in place of WriteFailed. NotSupported is
    // forgiven for the dispensable names, while any other attribute fails the restore.
    if (error.Code() == FileError::NotSupported.code && IsDispensable(attribute)) return {};
    return error;
  }

  const posix_file* LocalFile() const { return dynamic_cast<posix_file*>(FileTarget()); }

  const String full_path_;
  const String name_;
  // Has a value once a capabilities record was read, even an empty one; a later record replaces an
  // earlier one.
  std::optional<std::string> capabilities_;
};

Common::Error Restore(o_dir& directory, const char16_t* full_path, const char16_t* name, const backup_params& params) {
  // Checked before the processor is built, since its constructor makes a String from the name.
  if (!name) return {FileError::OpenFailed, kPosixBackupSource.At("PosixRestoreFile", 550)};
  try {
    return PosixRestoreChunkProcessor(directory, full_path, name).DoRestore(params);
  } catch (const std::bad_alloc&) {
    return {FileError::OutOfMemory, kPosixBackupSource.At("PosixRestoreFile", 555)};
  }
}

}  // namespace

Common::Error PosixRestoreFile(o_dir& directory, const char16_t* full_path, const char16_t* name,
                               const backup_params& params) {
  Common::Error error = Restore(directory, full_path, name, params);
  // An error that already has the outer type is not wrapped a second time.
  if (!error || error.Code() == FileError::RestoreFailed.code) return error;
  return Common::Error(FileError::RestoreFailed, kPosixBackupSource.At("PosixRestoreFile", 559))
      .WithReason(std::move(error));
}
